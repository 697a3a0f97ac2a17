// The project's defensive priority check, run on the frame after polylines were created.
#include "Platform/Core/String/Text.h"
#include "Platform/Framework/Desktop/MessageDialog.h"
#include "Source/Brackenfold/Data/BFAppState.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFEventContext.h"
#include "Source/BrackenfoldFeatureFlags/BrackenfoldFeatureFlagsModule.h"

namespace
{
// Once per run, across projects; game thread only.
bool bPriorityWarningShown = false;

// The two conditions are independent, so one check can open both dialogs, one after the other.
void ShowPriorityWarnings(bool bDuplicates, bool bSane)
{
	if (bDuplicates)
	{
		FMessageDialog::Open(EAppMsgType::Ok,
			NSLOCTEXT("Brackenfold", "PrioritiesRenormalizedMessage",
				"Duplicate polyline priorities were detected! Whatever you just did created duplicate priorities and this must be corrected. \n"
				"The app has automatically patched this up so you don't need to worry about your data, but please report to a developer what you \n"
				"did to reach this state, so the underlying issue can be corrected. This *is* an error and should be reported immediately."),
			NSLOCTEXT("Brackenfold", "RenormalizationWarningTitle", "Duplicate Polyline Priorities"));
	}
	if (!bSane)
	{
		FMessageDialog::Open(EAppMsgType::Ok,
			NSLOCTEXT("Brackenfold", "PrioritiesInsaneMessage",
				"Insane polyline priorities were detected! This has been sanitized and will not effect your work, but this *is* an error and "
				"should be reported immediately."),
			NSLOCTEXT("Brackenfold", "InsaneWarningTitle", "Insane Polyline Priorities"));
	}
}
}

void UBFProjectData::CheckPolylinePriorities()
{
	// HandlePolylineAdded sets a timer for each polyline but raises just this flag. Three
	// polylines added in one frame give three calls here: the first clears the flag and does the
	// work, the other two return, and PriorityChecksRun grows by 1.
	if (!bPriorityCheckPending)
	{
		return;
	}
	bPriorityCheckPending = false;
	++PriorityChecksRun;
	// A missing AppState counts as not sane, so the early return below is not taken.
	const bool bSane = AppState != nullptr && AppState->HasSanePriorities();
	const bool bDuplicates = UBFPolyLineData::HasDuplicatePriorities(this);
	const bool bHidden = FBrackenfoldFeatureFlagsModule::IsFeatureEnabled(EBFFeatureFlags::HideWarningMessageDialogs);
	if (bSane && !bDuplicates)
	{
		return;
	}
	FBFEventContext Context("Renormalizing Priorities");
	UBFPolyLineData::ReassignAllPriorities(AppState);
	// The priorities are already reassigned at this point. Hiding the dialogs suppresses the
	// message, never the correction.
	if (!bHidden && !bPriorityWarningShown)
	{
		ShowPriorityWarnings(bDuplicates, bSane);
	}
	// Set even when the dialogs are hidden, so a problem found in silence uses up the one warning
	// of the run.
	bPriorityWarningShown = true;
}

// Lets the next failing check open its dialogs again, since the flag outlives any single project.
void UBFProjectData::ForgetPriorityWarning()
{
	bPriorityWarningShown = false;
}
