/*
 * Builds the module's table of registrations from lists written as macros. Each list is expanded
 * twice: first into extern declarations of the registration objects, then into an array of their
 * addresses. GetBrackenfoldRegistrations adds the console variables on its first call and wraps
 * the four arrays in spans, which it returns as one static table. Since the addresses refer to
 * symbols defined elsewhere, the linker has to bring in the files that define them. Adding a type
 * therefore means adding its name to the right list; the declarations and arrays follow from it.
 */
#include "Source/Brackenfold/BrackenfoldRegistrations.h"

#include "Source/Brackenfold/BFConsoleVariables.h"
#include "Source/Brackenfold/Enums/BFModuleEnums.h"

// The class list, applied one name at a time through X. The array keeps this order. A name must be
// spelled exactly as in its registration symbol, since it is pasted onto a prefix: UFSM becomes
// Z_Registration_UFSM. A name without a matching definition compiles but fails to link. A name
// listed twice still compiles, because an extern may be declared again, but its address would then
// stand twice in the table. Each line but the last ends in a backslash, so appending an entry
// means adding one to the line that was last.
#define BF_MODULE_CLASSES(X) \
	X(UBFBaseDataObject) \
	X(UBFFocusableDataObject) \
	X(UBFProjectData) \
	X(UBFKeyPlanData) \
	X(UBFSentryManager) \
	X(ABFPlayerControllerV2) \
	X(UBFToolsManagerComponent) \
	X(ABFCameraPawn) \
	X(UBFCameraControlComponent) \
	X(UQXFSMComponent) \
	X(UFSM) \
	X(UUIFSM) \
	X(UFSMState) \
	X(UFSMOwnedWidget) \
	X(UBaseUIFSMState) \
	X(UBFFSMFrameStampToolState) \
	X(UBFFSMPerimeterMassDrawingState) \
	X(UUBFFSMWallPartitionState) \
	X(UUBFFSMFramePartitionState) \
	X(AFSMController) \
	X(UBFFSMBaseCameraState) \
	X(UBFFSMOrbitCameraState) \
	X(UBFFSMPanCameraState) \
	X(UBFFSMBaseWorkspaceState) \
	X(UBFFSMWorkspaceSelectState) \
	X(UBFFSMCrossSectionState) \
	X(UBFFSMInitState) \
	X(UBFFSMFirstPersonCameraState) \
	X(UBFFSMToolState) \
	X(UBFFSMDragState) \
	X(UBFFSMMarqueeSelectState) \
	X(UBFFSMDemoCameraState) \
	X(UBFFSMMoveState) \
	X(UBFFSMRotateState) \
	X(UBFFSMScaleState) \
	X(UBFFSMMirrorState) \
	X(UBFFSMSplitToolState) \
	X(UBFFSMJoinToolState) \
	X(UBFFSMMeasureToolState) \
	X(UBFFSMPointEditState) \
	X(UBFFSMGuideToolState) \
	X(UBFFSMRadialMenuState) \
	X(UBFFSMBuildingSpineDrawingState) \
	X(UBFFSMWallCorridorDrawingState) \
	X(UBFFSMCreationToolBase) \
	X(UBFFSMBasePartitionState) \
	X(UBFFSMDeckPartitionState) \
	X(UBFFSMBasePolylineDrawingState) \
	X(UBFFSMDeckPolylineDrawingState) \
	X(UBFFSMFramePolylineDrawingState) \
	X(UBFFSMWallPolylineDrawingState) \
	X(UBFFSMStampToolBaseState) \
	X(UBFFSMCameraStateUserData) \
	X(UBFFSMDragStateUserData) \
	X(UBFFSMMarqueeSelectStateUserData) \
	X(UBFFSMAssemblyToolStateUserData) \
	X(UBFSelectTool) \
	X(UBFTool) \
	X(UBFBaseDragPlacementTool) \
	X(UBFMeasureTool) \
	X(UBFPartitionTool) \
	X(UBFStampTool) \
	X(UBFBaseDrawingTool) \
	X(UBFGuideTool) \
	X(UBFPerimeterDrawingTool) \
	X(UBFPolyLineDrawTool) \
	X(UBFSpineDrawingTool) \
	X(UBFCrossSectionTool) \
	X(UBFJoinTool) \
	X(UBFMarqueeSelectTool) \
	X(UBFMirrorTool) \
	X(UBFMoveTool) \
	X(UBFPointEditTool) \
	X(UBFRotateTool) \
	X(UBFScaleTool) \
	X(UBFSplitTool) \
	X(UBFAbstractMouseFilter) \
	X(UBFSnapIndicatorWidget) \
	X(UBFBindingsControllerWrapper) \
	X(UBFHTMLUI) \
	X(UBFHTMLCoreAppBindings) \
	X(UBFHTMLUtilBindings) \
	X(UBFOutlinerUI) \
	X(UBFTopLevelHTMLUI) \
	X(UBFMainScreenUI) \
	X(UBFEmbedWebWidget) \
	X(UBFApplicationEmbedWebWidget) \
	X(ABrackenfoldGameModeBase) \
	X(ABrackenfoldApplicationGameMode) \
	X(ABFBaseDataActor) \
	X(ABFRenderSettingsActor) \
	X(ABFSelectionPlane) \
	X(UBFLineBatchComponent) \
	X(UBFPolyLineRenderComponent) \
	X(UBFPolyLineArcRenderComponent) \
	X(UBFEndPointComponent) \
	X(UBFStreamedInstancedStaticMeshComponent) \
	X(UBFStreamedMeshGroupComponent) \
	X(UBFGameInstance) \
	X(UBFApplicationGameInstance) \
	X(UBFGameViewportClient) \
	X(ABFDesignCanvasActor) \
	X(ABFTopLevelDesignOptionDataActor) \
	X(ABFRepresentationManagerActor) \
	X(UBFStyleManager) \
	X(UBFTuneables) \
	X(UBFglTFMaterialMappingData) \
	X(ABFBaseDataVizActor) \
	X(ABFFocusableDataVizActor) \
	X(ABFCalculatedStructuralPlanActor) \
	X(ABFBoundaryDataActor) \
	X(ABFGuideActor) \
	X(ABFMeasureOverlayActor) \
	X(ABFPolyLineActor) \
	X(ABFSiteDataActor) \
	X(ABFReferenceUnderlayImageActor) \
	X(ABFSpaceDataActor) \
	X(ABFCalculatedDeckActor) \
	X(ABFDeckRegionDataActor) \
	X(ABFBaseFocusableDataActor) \
	X(ABFBuildingDataActor) \
	X(ABFLevelDataActor) \
	X(ABFBuildingPlacementDataActor) \
	X(ABFSitePlacementDataActor) \
	X(ABFGridActor) \
	X(ABFInferencePointActor) \
	X(ABFAssetStructuralActor) \
	X(ABFLineBasedDataVizActor) \
	X(ABFDeckPartitionPolylineActor) \
	X(ABFStructuralPolyLineActor) \
	X(ABFCosmeticRoofActor) \
	X(UBFFacadeMeshConfiguration) \
	X(UBFFacadeMeshConfigurationAsset) \
	X(UBFCommonRenderGlobals) \
	X(UBFLibraryData) \
	X(UBFAppState) \
	X(UBFCurrentSelection) \
	X(UBFVisibilityStateOwner) \
	X(UBFImageAssetCache) \
	X(UBFMeshAssetCache) \
	X(UBFSpaceTypeData) \
	X(UBFTopLevelDesignOptionData) \
	X(UBFDesignCanvas) \
	X(UBFSiteData) \
	X(UBFSitePlacementData) \
	X(UBFBuildingPlacementData) \
	X(UBFBuildingData) \
	X(UBFCalculatedBuildingData) \
	X(UBFLevelData) \
	X(UBFCalculatedStructuralPlan) \
	X(UBFReferenceUnderlayImageData) \
	X(UBFInferencePoint) \
	X(UBFPolyLineData) \
	X(UBFNodeData) \
	X(UBFPolylineRole) \
	X(UBFBoundaryPolylineRole) \
	X(UBFDeckBoundaryPolylineRole) \
	X(UBFDeckPartitionPolylineRole) \
	X(UBFGuidePolylineRole) \
	X(UBFSitePolylineRole) \
	X(UBFSpatialPolylineRole) \
	X(UBFStructuralBayPolylineRole) \
	X(UBFLengthMeasurePolylineRole) \
	X(UBFAngleMeasurePolylineRole) \
	X(UBFDepthWidthMeasurePolylineRole) \
	X(UBFSpaceData) \
	X(UBFDeckRegion) \
	X(UBFDataOwner) \
	X(UBFProjectHistoryData) \
	X(UBFKeyPlanSnapshot) \
	X(UBFDataObjectChangeBroker) \
	X(UBFSerializableLegacy) \
	X(UBFHasProperties) \
	X(UBFDeleteableData) \
	X(UBFRestorableData) \
	X(UBFSnappableData) \
	X(UBFSelectableData) \
	X(UBFMoveableData) \
	X(UBFRotatableData) \
	X(UBFScalableData) \
	X(UBFPlaceableData) \
	X(UBFHasSpatialData) \
	X(UBFHasBuildablePolyline) \
	X(UBFBaseDataHook) \
	X(UBFLifecycleEventHook) \
	X(UBFHasSpatialCacheHook) \
	X(UBFHasUnderlayImage) \
	X(UBFHasVisibility) \
	X(UBFAssemblyPlacingTool) \
	X(UBFKeyPlanEffectingTool) \
	X(UBFHasDeleteableData) \
	X(UBFInferenceable) \
	X(UBFNodeGraphData)

// The struct list works like the class list but is pasted onto Z_StructRegistration_. Names go in
// as they are declared, with or without a prefix, as SelectionPriority and FacadeMeshPiece show. A
// class put here by mistake would refer to a struct registration symbol and fail at link time.
#define BF_MODULE_STRUCTS(X) \
	X(FBFDataSourceValue) \
	X(FBFBindingCallbackResponse) \
	X(FBFSerializableStructLegacy) \
	X(FBFProjectHistoryEntry) \
	X(FBFProductInstanceKey) \
	X(FBFSelectionKey) \
	X(FBFWeakSelectionKey) \
	X(FBFWeakRefSelectionKey) \
	X(FBFNodeConnectionKey) \
	X(FBFDirectionalNodeConnectionKey) \
	X(FBFNodeOffset) \
	X(FBFSelectionKeyStateChange) \
	X(FBFSelectionProductStateChange) \
	X(FBFSelectionKeyFilterSet) \
	X(FBFSelectionPriorityEntry) \
	X(SelectionPriority) \
	X(FBFVisibilityLayer) \
	X(FBFVisibleLayers) \
	X(FBFVisibilityState) \
	X(FBFOverlaySettings) \
	X(FBFGridSnapSettings) \
	X(FBFGridLine) \
	X(FBFVisibilitySettings) \
	X(FBFErrorList) \
	X(FBFBaseRenderType) \
	X(FBFRenderProceduralKey) \
	X(FBFInstancedRenderStreamableAssetType) \
	X(FBFInstanceRenderGroup) \
	X(FBFLineActorSettings) \
	X(FBFMarqueeStyle) \
	X(FBFOverlayDrawingManager) \
	X(FBFDisplayModeProfile) \
	X(FBFBlinkSettings) \
	X(FBFGridLineRenderSettings) \
	X(FBFInferencePointData) \
	X(FBFRotateActorData) \
	X(FBFSelectionMaterialParamsEntry) \
	X(FBFSelectionMeshDisplayData) \
	X(FBFRepresentationMeshEffectStyle) \
	X(FBFTheme) \
	X(FacadeMeshPiece) \
	X(FacadeMeshPieceSet) \
	X(FacadeDefinition) \
	X(FBFLayerSet) \
	X(FBFPlanarHole) \
	X(FBFEdgeLoop) \
	X(FBFFlatSegmentCollection) \
	X(FBFGuidCollection) \
	X(FBFTransform2D) \
	X(FBFCrossSectionSettings) \
	X(FBFDemoCameraSettings) \
	X(FBFSelectionDefaults) \
	X(FBFSnapWidgetSettings) \
	X(FBFSpineDefaults) \
	X(FBFStampToolSettings) \
	X(FBFProjectCameraViews) \
	X(FCanvasBinWrapper) \
	X(FBFCanvasArrayItemKey) \
	X(FBFCanvasArray) \
	X(FBFglTFUberMaterialVariations) \
	X(FBFgltfMaterialToVariationIndex) \
	X(FBFPropertiesEventSetValue) \
	X(FBFLegacyStructuralConfiguration) \
	X(FBFProductAssembly) \
	X(FBFProductInstancePool) \
	X(FBFProductAndVariantPool) \
	X(FBFPrecursorPropertyValue) \
	X(FBFStructuralProductPrecursor) \
	X(FBFProduct) \
	X(FBFProductVariantNotchedProperties) \
	X(FBFProductVariantPanelProperties) \
	X(FBFProductVariant) \
	X(FBFProductInstanceOverrideProperties) \
	X(FBFProductInstanceStyle) \
	X(FBFProductInstance) \
	X(FBFProductInstancePoolStorageChunk) \
	X(FBFStructuralBayAnalysis)

// These three macros turn a list entry into a declaration only; the objects themselves are defined
// where each type is registered. The three kinds differ in both type and symbol prefix, so an
// entry must be in the list of its own kind.
#define BF_EXTERN_CLASS(Type) extern FClassRegistrationInfo Z_Registration_##Type;
#define BF_EXTERN_STRUCT(Type) extern FStructRegistrationInfo Z_StructRegistration_##Type;
#define BF_EXTERN_ENUM(Type) extern FEnumRegistrationInfo Z_EnumRegistration_##Type;
// The declarations are expanded at global scope, before the unnamed namespace opens. Inside it
// they would name new objects private to this file, and the references could not be resolved to
// the real registrations.
BF_MODULE_CLASSES(BF_EXTERN_CLASS)
BF_MODULE_STRUCTS(BF_EXTERN_STRUCT)
BF_MODULE_ENUMS(BF_EXTERN_ENUM)

namespace
{
// Each entry macro yields an address followed by a comma, which lets the expansions stand side by
// side in an array initialiser. Taking the address is what creates the reference the linker must
// resolve; the extern declarations alone would not pull anything in.
#define BF_CLASS_ENTRY(Type) &Z_Registration_##Type,
#define BF_STRUCT_ENTRY(Type) &Z_StructRegistration_##Type,
#define BF_ENUM_ENTRY(Type) &Z_EnumRegistration_##Type,
// Holds addresses only, which are constants, so the array is filled before any constructor runs
// and does not depend on the order in which the registration objects are constructed. It has no
// closing null, so the class list must keep at least one entry.
FClassRegistrationInfo* const Classes[] = {BF_MODULE_CLASSES(BF_CLASS_ENTRY)};
// The closing null is not a registration and must stay last, because the table drops exactly one
// element from the end: three structs make four elements, of which the span shows the first three.
FStructRegistrationInfo* const Structs[] = {BF_MODULE_STRUCTS(BF_STRUCT_ENTRY) nullptr};
// Closed by a null in the same way as the struct array, and cut by the same rule. The enum list
// itself is not written here but comes in with the included headers.
FEnumRegistrationInfo* const Enums[] = {BF_MODULE_ENUMS(BF_ENUM_ENTRY) nullptr};
}

// Does its work on the first call, when the two static locals are initialised; later calls return
// the same table. The language runs such an initialisation once even if several threads arrive
// together.
const FBrackenfoldRegistrations& GetBrackenfoldRegistrations()
{
// Uses only the symbol, but has to accept all six parameters because the console variable list
// passes six for each entry.
#define BF_CONSOLE_VARIABLE_ENTRY(Symbol, Type, Name, Default, Flags, Help) Symbol.AsVariable(),
	// Unlike the arrays above, this one is filled by calls to AsVariable(), so it is a local
	// static set up on the first call rather than a constant at file scope. It has no closing null
	// and is passed on whole, so the list may not be empty.
	static IConsoleVariable* const ConsoleVariables[] = {BF_CONSOLE_VARIABLES(BF_CONSOLE_VARIABLE_ENTRY)};
#undef BF_CONSOLE_VARIABLE_ENTRY
	// The struct and enum lists end in a null so that an empty list still makes an array.
	static const FBrackenfoldRegistrations Registrations{Classes, std::span(Structs).first(std::size(Structs) - 1),
		std::span(Enums).first(std::size(Enums) - 1), ConsoleVariables};
	// Returning a reference is sound because the table and the arrays its spans view are all
	// static and last until the program ends. The spans own nothing, so a copy of the table views
	// the same arrays.
	return Registrations;
}
