/*
 * Exercises polyline priorities at two levels: the calls that hand them out, and the project's
 * check that repairs them on the next frame. The app state holds the range in use; a new priority
 * steps just outside it and moves that end along, while renumbering starts again from 0. Tests of
 * the check create polylines, spoil a priority or the range, and then tick. A priority change
 * appears in the recorder as flag 96.
 */
#include "ChangeReportRecorder.h"

#include "Source/Brackenfold/Data/BFSiteData.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFGuidePolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFSpatialPolylineRole.h"
#include "Platform/Core/Misc/ConsoleManager.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFEvent.h"
#include "tests/Support/ModelTestFixture.h"

#include <vector>

namespace
{
class PolylinePriorities : public FBFModelTestFixture
{
protected:
	// Goes through the project on each call and so follows ReplaceProject. A pointer kept from
	// before would name the old project's range.
	UBFAppState* AppState() const { return Project()->AppState; }

	// A fresh empty project for the next case.
	void ReplaceProject()
	{
		UBFProjectData* Fresh = NewObject<UBFProjectData>(Owner());
		Fresh->Library = NewObject<UBFLibraryData>(Fresh);
		// The app state carries the priority range, so the new project needs one of its own.
		Fresh->AppState = NewObject<UBFAppState>(Fresh);
		Owner()->ProjectData = Fresh;
	}

	// Polylines under the project, in this order, with these priorities.
	std::vector<UBFPolyLineData*> MakeWithPriorities(const std::vector<int32>& Priorities)
	{
		std::vector<UBFPolyLineData*> Polylines;
		for (int32 Priority : Priorities)
		{
			UBFPolyLineData* Polyline = MakePolyline(Project(), UBFGuidePolylineRole::StaticClass(), 2);
			// SetPriority takes the value as given, which lets a case set up ties, negative values
			// and UnassignedPriority.
			Polyline->SetPriority(Priority);
			Polylines.push_back(Polyline);
		}
		return Polylines;
	}

	static std::vector<int32> PrioritiesOf(const std::vector<UBFPolyLineData*>& Polylines)
	{
		std::vector<int32> Priorities;
		for (const UBFPolyLineData* Polyline : Polylines)
		{
			Priorities.push_back(Polyline->GetPriority());
		}
		return Priorities;
	}
};

TEST_F(PolylinePriorities, RenumberingKeepsTheOrderAndSeparatesTiesInVisitingOrder)
{
	struct FCase
	{
		std::vector<int32> Before;
		std::vector<int32> After;
	};
	// Equal values keep the order of the polylines. In {5, 5, 2} the 2 becomes 0, the first 5
	// becomes 1 and the second becomes 2. In {7, 3, 3, -5} the -5 becomes 0, the threes 1 and 2,
	// and the 7 becomes 3.
	const FCase Cases[] = {
		{{5, 5, 2}, {1, 2, 0}},
		{{7, 3, 3, -5}, {3, 1, 2, 0}},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(testing::PrintToString(Case.Before));
		// Polylines left from the previous case would be renumbered along with the new ones and
		// shift the expected numbers.
		ReplaceProject();
		const std::vector<UBFPolyLineData*> Polylines = MakeWithPriorities(Case.Before);
		FBFChangeReportRecorder Recorder(Broker());
		UBFPolyLineData::ReassignAllPriorities(AppState());
		EXPECT_EQ(PrioritiesOf(Polylines), Case.After);
		EXPECT_EQ(AppState()->LowestPriority, 0);
		EXPECT_EQ(AppState()->HighestPriority, static_cast<int32>(Case.Before.size()) - 1);
		EXPECT_EQ(Recorder.Flags(), std::vector<uint16>(Case.Before.size(), 96));
		EXPECT_FALSE(UBFPolyLineData::HasDuplicatePriorities(Project()));
	}
}

TEST_F(PolylinePriorities, AnEmptyProjectAndAOnePolylineProjectBothEndWithRoomAtTheTop)
{
	// Without polylines the range ends at 0..1 and not 0..0, since a sane range needs its top
	// above its bottom.
	UBFPolyLineData::ReassignAllPriorities(AppState());
	EXPECT_EQ(AppState()->LowestPriority, 0);
	EXPECT_EQ(AppState()->HighestPriority, 1);
	EXPECT_FALSE(UBFPolyLineData::HasDuplicatePriorities(Project()));

	// One polyline would otherwise end with the range 0..0, which the range test calls broken,
	// and be renumbered (and warned about) on every check.
	const std::vector<UBFPolyLineData*> One = MakeWithPriorities({17});
	UBFPolyLineData::ReassignAllPriorities(AppState());
	EXPECT_EQ(One[0]->GetPriority(), 0);
	EXPECT_EQ(AppState()->LowestPriority, 0);
	EXPECT_EQ(AppState()->HighestPriority, 1);
	EXPECT_TRUE(AppState()->HasSanePriorities());
}

TEST_F(PolylinePriorities, ReassigningASetPutsItOnTopInItsOwnOrder)
{
	// Numbering goes on above 40 and follows the present priorities, not the positions in the
	// list: the second polyline, with 2, gets 41, and the first, with 10, gets 42.
	AppState()->HighestPriority = 40;
	const std::vector<UBFPolyLineData*> Polylines = MakeWithPriorities({10, 2});
	UBFPolyLineData::ReassignPriorities(Polylines);
	EXPECT_EQ(PrioritiesOf(Polylines), (std::vector<int32>{42, 41}));
	EXPECT_EQ(AppState()->HighestPriority, 42);
}

TEST_F(PolylinePriorities, DuplicatesAreFoundAmongAllPolylinesOfTheProject)
{
	// The 4 occurs once, so a positive answer can come only from the two unassigned values.
	MakeWithPriorities({UBFPolyLineData::UnassignedPriority, 4, UBFPolyLineData::UnassignedPriority});
	EXPECT_TRUE(UBFPolyLineData::HasDuplicatePriorities(Project())) << "two unassigned priorities are equal";
	EXPECT_TRUE(UBFPolyLineData::HasDuplicatePriorities(AppState())) << "any object of the project serves";
	EXPECT_TRUE(UBFPolyLineData::HasDuplicatePriorities(Project())) << "a second run answers the same";
}

TEST_F(PolylinePriorities, NewPrioritiesStepBeyondTheRange)
{
	UBFPolyLineData* Polyline = MakeWithPriorities({UBFPolyLineData::UnassignedPriority})[0];
	// With the bottom at 0 the next lowest priority is -1, and the range must follow it down.
	AppState()->LowestPriority = 0;
	FBFChangeReportRecorder Recorder(Broker());
	Polyline->SetLowestPriority();
	EXPECT_EQ(Polyline->GetPriority(), -1);
	EXPECT_EQ(AppState()->LowestPriority, -1);
	Polyline->SetHighestPriority();
	Polyline->SetHighestPriority();
	EXPECT_EQ(Polyline->GetPriority(), AppState()->HighestPriority) << "a polyline on top still takes a new top";
	EXPECT_EQ(Recorder.Flags(), (std::vector<uint16>{96, 96, 96}));
}

TEST_F(PolylinePriorities, EnsurePriorityOnlyFillsAMissingOneOnTheToolsManagersSide)
{
	const std::vector<UBFPolyLineData*> Polylines = MakeWithPriorities({0, UBFPolyLineData::UnassignedPriority});
	AppState()->LowestPriority = -3;
	AppState()->HighestPriority = 8;
	FBFChangeReportRecorder Recorder(Broker());
	// 0 is a real priority and not a missing one, so the call changes nothing and reports nothing.
	Polylines[0]->EnsurePriority();
	EXPECT_EQ(Polylines[0]->GetPriority(), 0);
	EXPECT_TRUE(Recorder.Reports.empty());

	// With this off, a missing priority is filled from the bottom: one below -3 is -4, where the
	// top would have given 9.
	Controller()->ToolsManager->bNewPolyLinesWithHighestPriority = false;
	Polylines[1]->EnsurePriority();
	EXPECT_EQ(Polylines[1]->GetPriority(), -4);
	EXPECT_EQ(Recorder.Flags(), (std::vector<uint16>{96}));
}

TEST(AppStatePriorities, TheRangeIsSaneWithRoomAboveTheBottomAndAtLeastZeroOnTop)
{
	struct FCase
	{
		int32 Lowest;
		int32 Highest;
		bool bSane;
	};
	UBFAppState* AppState = NewObject<UBFAppState>();
	// A sane range has its lowest below its highest and its highest at 0 or more. 0..0 and 3..2
	// fail the first condition, -5..-1 fails the second, and -2..0 meets both.
	for (const FCase& Case : {FCase{0, 1, true}, FCase{0, 0, false}, FCase{-5, -1, false}, FCase{3, 2, false}, FCase{-2, 0, true}})
	{
		AppState->LowestPriority = Case.Lowest;
		AppState->HighestPriority = Case.Highest;
		EXPECT_EQ(AppState->HasSanePriorities(), Case.bSane) << Case.Lowest << ".." << Case.Highest;
	}
	// The app state still holds the last case, -2..0, so the next numbers are 1 above and -3
	// below.
	EXPECT_EQ(AppState->GetNextHighestPriority(), 1);
	EXPECT_EQ(AppState->GetNextLowestPriority(), -3);
}

class PolylinePriorityCheck : public PolylinePriorities
{
protected:
	// The record of a warning already given outlives the project object, so it is cleared here and
	// again in the destructor; otherwise one test could use up the warning that another expects.
	// Hiding is switched off so that dialogs reach the recorded list.
	PolylinePriorityCheck()
	{
		UseFeatureFlags("-disablefeatures=HideWarningMessageDialogs");
		UBFProjectData::ForgetPriorityWarning();
		Project()->SubscribeToChanges();
	}
	~PolylinePriorityCheck() override { UBFProjectData::ForgetPriorityWarning(); }

	// A new polyline as the perimeter of a new site; once the broker sees it, the check is
	// scheduled for the next frame.
	UBFPolyLineData* CreateOne()
	{
		UBFSiteData* Site = MakeRegistered<UBFSiteData>(Project());
		Project()->SitesData.emplace_back(Site);
		UBFPolyLineData* Polyline = UBFPolyLineData::CreatePolyLine(Site, UBFSpatialPolylineRole::StaticClass(), false, {FVector2D(1, 1)});
		Site->PerimeterData = Polyline;
		Broker()->RequestSnapshotUpdate();
		return Polyline;
	}

	// The next frame, with the number of renumbering event contexts it finished.
	int32 TickCountingRenormalizations()
	{
		IConsoleVariable* Log = IConsoleManager::Get().FindConsoleVariable("bf.EventGraphs.Log");
		EXPECT_NE(Log, nullptr);
		// The log may hold entries from earlier ticks, so the result is the difference between a
		// count before the tick and one after it.
		auto Count = []() {
			int32 Found = 0;
			for (const std::shared_ptr<FBFEvent>& Root : FBFEventContext::GetEventGraphLog())
			{
				Found += Root->Name == "Renormalizing Priorities" ? 1 : 0;
			}
			return Found;
		};
		const int32 Before = Count();
		// Logging is on just for the tick and goes back to "0" because the variable is shared by
		// the whole process.
		Log->Set("1", ECVF_SetByConsole);
		Tick();
		Log->Set("0", ECVF_SetByConsole);
		return Count() - Before;
	}

	std::vector<std::string> DialogTitles() const
	{
		std::vector<std::string> Titles;
		for (const FRecordedMessageDialog& Dialog : Dialogs.GetDialogs())
		{
			Titles.push_back(Dialog.Title);
		}
		return Titles;
	}
};

TEST_F(PolylinePriorityCheck, SaneUniquePrioritiesAreLeftAlone)
{
	AppState()->LowestPriority = 0;
	AppState()->HighestPriority = 1;
	CreateOne();
	CreateOne();
	// Attached after both creations, so a report seen here would have to come from the check.
	FBFChangeReportRecorder Recorder(Broker());
	EXPECT_EQ(TickCountingRenormalizations(), 0) << "no event context opened";
	// Two creations before the same tick are covered by one check.
	EXPECT_EQ(Project()->GetPriorityChecksRun(), 1);
	EXPECT_TRUE(Recorder.Reports.empty()) << "nothing renumbered";
	EXPECT_TRUE(Dialogs.GetDialogs().empty());
}

TEST_F(PolylinePriorityCheck, DuplicatesAreRenumberedInTheirContextAndWarnedAboutOncePerRun)
{
	AppState()->LowestPriority = 0;
	AppState()->HighestPriority = 1;
	UBFPolyLineData* First = CreateOne();
	UBFPolyLineData* Second = CreateOne();
	// The tie is made between creation and the tick, so the check that CreateOne led to finds it.
	Second->SetPriority(First->GetPriority());
	FBFChangeReportRecorder Recorder(Broker());
	EXPECT_EQ(TickCountingRenormalizations(), 1);
	ASSERT_EQ(Recorder.FlagsOf(First), (std::vector<uint16>{96}));
	EXPECT_EQ(Recorder.Reports[0].ContextName, "Renormalizing Priorities");
	EXPECT_NE(First->GetPriority(), Second->GetPriority());
	EXPECT_EQ(DialogTitles(), (std::vector<std::string>{"Duplicate Polyline Priorities"}));

	UBFPolyLineData* Third = CreateOne();
	Third->SetPriority(First->GetPriority());
	Tick();
	EXPECT_FALSE(UBFPolyLineData::HasDuplicatePriorities(Project())) << "the second check repaired too";
	EXPECT_EQ(Dialogs.GetDialogs().size(), 1u) << "but did not warn again";
}

TEST_F(PolylinePriorityCheck, AnInsaneRangeWarnsAfterDuplicatesInOneCall)
{
	UBFPolyLineData* First = CreateOne();
	CreateOne()->SetPriority(First->GetPriority());
	// This has to follow the creations, because handing out a new priority moves an end of the
	// range and would undo it. Equal ends fail the sanity test, so together with the tie one tick
	// has two things to warn about.
	AppState()->HighestPriority = AppState()->LowestPriority;
	Tick();
	EXPECT_EQ(DialogTitles(), (std::vector<std::string>{"Duplicate Polyline Priorities", "Insane Polyline Priorities"}));
	EXPECT_TRUE(AppState()->HasSanePriorities());
}

TEST_F(PolylinePriorityCheck, HiddenWarningsRepairSilentlyAndStillCountAsShown)
{
	// This drops the constructor's switch, and the flag falls back to its default, under which the
	// warnings are hidden.
	UseFeatureFlags("");
	UBFPolyLineData* First = CreateOne();
	CreateOne()->SetPriority(First->GetPriority());
	Tick();
	EXPECT_FALSE(UBFPolyLineData::HasDuplicatePriorities(Project()));

	// Dialogs are allowed again before the second tie, so the empty list at the end cannot be put
	// down to the flag.
	UseFeatureFlags("-disablefeatures=HideWarningMessageDialogs");
	UBFPolyLineData* Third = CreateOne();
	Third->SetPriority(First->GetPriority());
	Tick();
	EXPECT_TRUE(Dialogs.GetDialogs().empty()) << "the run's one warning went to the hidden repair";
}
}
