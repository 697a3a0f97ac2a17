/*
 * Holds the console variables that steer the change broker's snapshot refresh and watch index
 * rebuilds, and the tally of failed refresh checks. Two switches take their starting value from
 * the environment while the program's statics are set up, so a later change to the environment has
 * no effect. The getters read the variables afresh on each call. Reported mismatches go into a
 * count and a text that are never reset here.
 */
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFSnapshotRefreshCheck.h"

#include "Platform/Core/Misc/ConsoleVariables.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace
{
// The variable set and not "0" turns a switch on, "0" turns it off, unset leaves the default.
bool IsOnFromEnvironment(const char* Name, bool bDefault)
{
	const char* Value = std::getenv(Name);
	// A variable set to an empty string counts as unset, so it keeps the default instead of
	// turning the switch on.
	if (Value == nullptr || *Value == '\0')
	{
		return bDefault;
	}
	// The whole text is compared: "0" gives false, while "00" or "false" gives true.
	return std::strcmp(Value, "0") != 0;
}

// Never destroyed: a broker may still refresh while the program's statics go.
TAutoConsoleVariable<bool>& CVarRefreshInPlace = *new TAutoConsoleVariable<bool>("bf.Snapshot.RefreshInPlace",
	IsOnFromEnvironment("BF_SNAPSHOT_REFRESH_IN_PLACE", /*bDefault=*/true), "Let the change broker bring its snapshot up to date in place where it can", ECVF_SetByConsole);

TAutoConsoleVariable<bool>& CVarCheckSnapshotRefresh = *new TAutoConsoleVariable<bool>("bf.Debug.CheckSnapshotRefresh",
	IsOnFromEnvironment("BF_CHECK_SNAPSHOT_REFRESH", /*bDefault=*/false),
	"After each in-place snapshot refresh of the change broker, walk the project again and report any difference", ECVF_SetByConsole);

// This switch and the limit below read no environment variable; they start at the values written
// here.
TAutoConsoleVariable<bool>& CVarNarrowSubscriptionEvaluation = *new TAutoConsoleVariable<bool>("bf.Subscriptions.EvaluateOnlyPossibleMatches",
	true, "Evaluate each object only against the change subscriptions whose filters can reach it, not against every subscription",
	ECVF_SetByConsole);

TAutoConsoleVariable<int32>& CVarSerialEvaluationLimit = *new TAutoConsoleVariable<int32>("bf.Subscriptions.SerialEvaluationLimit", 256,
	"Rebuilds of the change broker's watch index evaluating at most this many pairs of object and subscription run on the game thread",
	ECVF_SetByConsole);

// Game thread only, as the broker.
int32 Mismatches = 0;
// Made on first use and never deleted, so it can be used at any point of static setup or teardown.
std::string& LastMismatch()
{
	static std::string* Last = new std::string();
	return *Last;
}
}

bool BFSnapshotRefreshCheck::IsRefreshInPlaceOn()
{
	return CVarRefreshInPlace.GetValueOnGameThread();
}

bool BFSnapshotRefreshCheck::IsNarrowSubscriptionEvaluationOn()
{
	return CVarNarrowSubscriptionEvaluation.GetValueOnGameThread();
}

int32 BFSnapshotRefreshCheck::GetSerialEvaluationLimit()
{
	return CVarSerialEvaluationLimit.GetValueOnGameThread();
}

bool BFSnapshotRefreshCheck::IsOn()
{
	return CVarCheckSnapshotRefresh.GetValueOnGameThread();
}

// Count and text are stored before the assertion is raised, so both are up to date whatever its
// reporting does.
void BFSnapshotRefreshCheck::ReportMismatch(const std::string& Difference)
{
	++Mismatches;
	LastMismatch() = Difference;
	// The text goes in as an argument, not as the format, so a percent sign in it is printed as it
	// stands.
	BF_REPORT_FAILED_ASSERTION("The snapshot refreshed in place differs from a walk: %s", Difference.c_str());
	std::fprintf(stderr, "[snapshot refresh check] %s\n", Difference.c_str());
}

// A running total: to judge one stretch of work, compare the values before and after it.
int32 BFSnapshotRefreshCheck::NumMismatches()
{
	return Mismatches;
}

// Returns a copy of the latest text only, which later reports leave unchanged; empty until the
// first mismatch.
std::string BFSnapshotRefreshCheck::GetLastMismatch()
{
	return LastMismatch();
}
