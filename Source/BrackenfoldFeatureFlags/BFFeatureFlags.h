// The application's feature flags. Which ones are on is decided once at start-up by the
// BrackenfoldFeatureFlags module (FBrackenfoldFeatureFlagsModule::IsFeatureEnabled).
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Object/ObjectMacros.h"

#include <array>
#include <string_view>

enum class EBFFeatureFlags : uint32
{
	KeyplanAnalyisAbortOnBadTopo = 0,
	KeyplanAnalysisDebug = 1,
	DebugDanglingPointersFast = 2,
	DebugDanglingPointersSlow = 3,
	WeakRefDebugName = 4,
	DisableEcoMode = 5,
	DebugSubscriptionLifetime = 6,
	DebugAvoidOutersSpatialGraph = 7,
	DemoHelpers = 8,
	HideInvalidLines = 9,
	BrokenSimplifiedGraphDebug = 10,
	WorkaroundBrokenSimplifiedGraph = 11,
	CatchBadHistoryAccessDebug = 12,
	SimplifiedPlanAbortOnDegenerateSplits = 13,
	IoSuspense = 14,
	CrdtInteractionsOffMainThread = 15,
	ReorderCrdtListsWithJsonIntermediary = 16,
	SynthesizeCrdtDelay = 17,
	ProductConnectionHighlighting = 18,
	ProductSelection = 19,
	DevelopmentExpensiveLogging = 20,
	ProductCalculationErrorReporting = 21,
	ShowDialogOnFailedSentryAssertionInternal = 22,
	SelectionRefactor = 23,
	DefensivePolylinePriorityChecks = 24,
	KeepInteractionBlockAfterSave = 25,
	ExpensiveSentryTransactions = 26,
	StrictUObjectDeletion = 27,
	PlanarTakedownWorkaround = 28,
	BuildingStash = 29,
	MoveWithCopy = 30,
	SnapToUnderlayVectors = 31,
	DebugUnderlayInputHack = 32,
	VisibilityLayerDrivenEditability = 33,
	ClearSelectionDriversOnFocusChange = 34,
	SinglePointDrivers = 35,
	JsonClipboard = 36,
	SimplifyDeckRegions = 37,
	ImprovedErrors = 38,
	LiveSelection = 39,
	BreakZoomStateOnMouseMove = 40,
	ZoomWithAcceleration = 41,
	MarqueeZoom = 42,
	CameraHistory = 43,
	RepresentationFloaties = 44,
	UnspecifiedConnectors = 45,
	ImageUnderlayLock = 46,
	HideWarningMessageDialogs = 47,
	Count = 48,
};
DECLARE_ENUM(EBFFeatureFlags)

constexpr uint32 BFFeatureFlagCount = static_cast<uint32>(EBFFeatureFlags::Count);

// The name of every flag and whether it is on without options, in value order.
struct FBFFeatureFlagInfo
{
	EBFFeatureFlags Flag;
	std::string_view Name;
	bool bDefaultOn;
};

extern const std::array<FBFFeatureFlagInfo, BFFeatureFlagCount> GBFFeatureFlagTable;
