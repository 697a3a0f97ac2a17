#include "Source/BrackenfoldFeatureFlags/BFFeatureFlags.h"

#include "Platform/Object/Reflection/Registration.h"

namespace
{
using enum EBFFeatureFlags;
constexpr bool On = true;
constexpr bool Off = false;

constexpr std::array<FBFFeatureFlagInfo, BFFeatureFlagCount> FeatureFlagTable = {{
	{KeyplanAnalyisAbortOnBadTopo, "KeyplanAnalyisAbortOnBadTopo", On},
	{KeyplanAnalysisDebug, "KeyplanAnalysisDebug", Off},
	{DebugDanglingPointersFast, "DebugDanglingPointersFast", On},
	{DebugDanglingPointersSlow, "DebugDanglingPointersSlow", Off},
	{WeakRefDebugName, "WeakRefDebugName", Off},
	{DisableEcoMode, "DisableEcoMode", Off},
	{DebugSubscriptionLifetime, "DebugSubscriptionLifetime", Off},
	{DebugAvoidOutersSpatialGraph, "DebugAvoidOutersSpatialGraph", On},
	{DemoHelpers, "DemoHelpers", Off},
	{HideInvalidLines, "HideInvalidLines", Off},
	{BrokenSimplifiedGraphDebug, "BrokenSimplifiedGraphDebug", Off},
	{WorkaroundBrokenSimplifiedGraph, "WorkaroundBrokenSimplifiedGraph", On},
	{CatchBadHistoryAccessDebug, "CatchBadHistoryAccessDebug", Off},
	{SimplifiedPlanAbortOnDegenerateSplits, "SimplifiedPlanAbortOnDegenerateSplits", Off},
	{IoSuspense, "IoSuspense", On},
	{CrdtInteractionsOffMainThread, "CrdtInteractionsOffMainThread", On},
	{ReorderCrdtListsWithJsonIntermediary, "ReorderCrdtListsWithJsonIntermediary", On},
	{SynthesizeCrdtDelay, "SynthesizeCrdtDelay", Off},
	{ProductConnectionHighlighting, "ProductConnectionHighlighting", Off},
	{ProductSelection, "ProductSelection", On},
	{DevelopmentExpensiveLogging, "DevelopmentExpensiveLogging", Off},
	{ProductCalculationErrorReporting, "ProductCalculationErrorReporting", On},
	{ShowDialogOnFailedSentryAssertionInternal, "ShowDialogOnFailedSentryAssertionInternal", On},
	{SelectionRefactor, "SelectionRefactor", Off},
	{DefensivePolylinePriorityChecks, "DefensivePolylinePriorityChecks", On},
	{KeepInteractionBlockAfterSave, "KeepInteractionBlockAfterSave", On},
	{ExpensiveSentryTransactions, "ExpensiveSentryTransactions", Off},
	{StrictUObjectDeletion, "StrictUObjectDeletion", Off},
	{PlanarTakedownWorkaround, "PlanarTakedownWorkaround", On},
	{BuildingStash, "BuildingStash", On},
	{MoveWithCopy, "MoveWithCopy", On},
	{SnapToUnderlayVectors, "SnapToUnderlayVectors", On},
	{DebugUnderlayInputHack, "DebugUnderlayInputHack", Off},
	{VisibilityLayerDrivenEditability, "VisibilityLayerDrivenEditability", On},
	{ClearSelectionDriversOnFocusChange, "ClearSelectionDriversOnFocusChange", On},
	{SinglePointDrivers, "SinglePointDrivers", On},
	{JsonClipboard, "JsonClipboard", On},
	{SimplifyDeckRegions, "SimplifyDeckRegions", On},
	{ImprovedErrors, "ImprovedErrors", On},
	{LiveSelection, "LiveSelection", On},
	{BreakZoomStateOnMouseMove, "BreakZoomStateOnMouseMove", Off},
	{ZoomWithAcceleration, "ZoomWithAcceleration", On},
	{MarqueeZoom, "MarqueeZoom", Off},
	{CameraHistory, "CameraHistory", On},
	{RepresentationFloaties, "RepresentationFloaties", Off},
	{UnspecifiedConnectors, "UnspecifiedConnectors", Off},
	{ImageUnderlayLock, "ImageUnderlayLock", On},
	{HideWarningMessageDialogs, "HideWarningMessageDialogs", On},
}};

constexpr bool IsInValueOrder()
{
	for (uint32 Value = 0; Value < BFFeatureFlagCount; ++Value)
	{
		if (static_cast<uint32>(FeatureFlagTable[Value].Flag) != Value)
		{
			return false;
		}
	}
	return true;
}
static_assert(IsInValueOrder(), "the table is indexed by flag value");
}

const std::array<FBFFeatureFlagInfo, BFFeatureFlagCount> GBFFeatureFlagTable = FeatureFlagTable;

// The reflected enumeration: every flag under its table name, then Count.
IMPLEMENT_ENUM(EBFFeatureFlags, "/Script/BrackenfoldFeatureFlags")
{
	for (const FBFFeatureFlagInfo& Info : FeatureFlagTable)
	{
		Enum.Value(Info.Name.data(), Info.Flag);
	}
	Enum.Value("Count", EBFFeatureFlags::Count);
}
