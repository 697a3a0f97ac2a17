/*
 * Defines the JSON codecs of the page messages in both directions, together with two small records
 * nested in them. Each macro use turns one table into a type name, ToJson, the FromJson overloads,
 * Decode and DecodeFrom, so incoming and outgoing types can both be written and read. Decode
 * starts an error list and calls DecodeFrom, which fills the members row by row; a nested record
 * is decoded by its own DecodeFrom with the same context, so its errors land in the outer
 * message's list. The definitions are not inline, so a record's macro may appear in only one
 * source file.
 */
#include "Source/Brackenfold/UI/Controllers/Localhub/BFLocalhubGltfAssetGet.h"
#include "Source/Brackenfold/UI/Controllers/Localhub/BFLocalhubIncomingMessages.h"
#include "Source/Brackenfold/UI/Controllers/Localhub/BFLocalhubNamedReference.h"
#include "Source/Brackenfold/UI/Controllers/Localhub/BFLocalhubOutgoingMessages.h"
#include "Source/Brackenfold/UI/Controllers/Localhub/BFLocalhubProductInstanceSetHighlighted.h"
#include "Source/Brackenfold/UI/Controllers/Localhub/BFLocalhubSnappingSettingsUpdate.h"
#include "Source/Brackenfold/UI/Controllers/Localhub/BFLocalhubVisibilityLayer.h"

// Row order is the order of the written keys, and each kind is checked at compile time against the
// member's type. Key texts have no such check: a misspelt one reads as absent and adds no error.
// Given {"id": 5}, Id becomes the default GUID with an error at "id", or at "assetId.id" inside a
// gltfAssetGet, while the missing name silently becomes empty. Reading overwrites the structs'
// initialisers, so a missing "tool" gives 255 whatever the struct starts with. A record without
// rows, such as applicationUpdateRequest, writes just its envelope.
BF_IMPLEMENT_LOCALHUB_RECORD(FBFLocalhubNamedReference, "namedReference",
	Field<Guid>("id", &ThisRecord::Id),
	Field<Text>("name", &ThisRecord::Name))

BF_IMPLEMENT_LOCALHUB_RECORD(FBFLocalhubVisibilityLayer, "visibilityLayer",
	Field<Enumeration>("layerName", &ThisRecord::LayerName),
	Field<Boolean>("visible", &ThisRecord::bVisible),
	Field<Boolean>("drawOnTop", &ThisRecord::bDrawOnTop),
	Field<Single>("opacity", &ThisRecord::Opacity),
	Field<Boolean>("editable", &ThisRecord::bEditable))

// Incoming.

BF_IMPLEMENT_LOCALHUB_RECORD(FBFLocalhubApplicationUpdateRequest, "applicationUpdateRequest")

BF_IMPLEMENT_LOCALHUB_RECORD(FBFLocalhubExplodePurlins, "explodePurlins",
	Field<Array>("ids", &ThisRecord::Ids))

BF_IMPLEMENT_LOCALHUB_RECORD(FBFLocalhubGltfAssetGet, "gltfAssetGet",
	Field<Record>("assetId", &ThisRecord::AssetId),
	Field<Text>("encodedAsset", &ThisRecord::EncodedAsset))

BF_IMPLEMENT_LOCALHUB_RECORD(FBFLocalhubGravityTakeDownGraphRequestUpdate, "gravityTakeDownGraphRequestUpdate",
	Field<Guid>("buildingId", &ThisRecord::BuildingId))

BF_IMPLEMENT_LOCALHUB_RECORD(FBFLocalhubGravityVisualizationModeUpdate, "gravityVisualizationModeUpdate",
	Field<Enumeration>("gravityVisualizationMode", &ThisRecord::GravityVisualizationMode))

BF_IMPLEMENT_LOCALHUB_RECORD(FBFLocalhubOverlayComplete, "overlayComplete",
	Field<Guid>("ownerId", &ThisRecord::OwnerId),
	Field<Boolean>("rollbackChanges", &ThisRecord::bRollbackChanges))

BF_IMPLEMENT_LOCALHUB_RECORD(FBFLocalhubProductInstanceSetHighlighted, "productInstanceSetHighlighted",
	Field<Array>("products", &ThisRecord::Products),
	Field<Array>("hoveredProductInstanceKeys", &ThisRecord::HoveredProductInstanceKeys))

BF_IMPLEMENT_LOCALHUB_RECORD(FBFLocalhubProductInstanceSetStyle, "productInstanceSetStyle",
	Field<Guid>("buildingId", &ThisRecord::BuildingId),
	Field<Optional>("clearExistingStyles", &ThisRecord::bClearExistingStyles),
	Field<Array>("styles", &ThisRecord::Styles))

BF_IMPLEMENT_LOCALHUB_RECORD(FBFLocalhubReorderDesignOptions, "reorderDesignOptions",
	Field<Array>("designOptionIds", &ThisRecord::DesignOptionIds))

BF_IMPLEMENT_LOCALHUB_RECORD(FBFLocalhubRotateObjects, "rotateObjects",
	Field<Array>("ids", &ThisRecord::Ids),
	Field<Boolean>("rotateClockwise", &ThisRecord::bRotateClockwise))

BF_IMPLEMENT_LOCALHUB_RECORD(FBFLocalhubSnappingSettingsUpdate, "snappingSettingsUpdate",
	Field<Boolean>("enabled", &ThisRecord::bEnabled),
	Field<Single>("distance", &ThisRecord::Distance))

BF_IMPLEMENT_LOCALHUB_RECORD(FBFLocalhubStructuralAssemblyToolStart, "structuralAssemblyToolStart",
	Field<Enumeration>("tool", &ThisRecord::Tool),
	Field<Record>("assembly", &ThisRecord::Assembly),
	Field<Record>("productVariantPool", &ThisRecord::ProductVariantPool),
	Field<Array>("stampPoints", &ThisRecord::StampPoints))

// Outgoing.

BF_IMPLEMENT_LOCALHUB_RECORD(FBFLocalhubGltfAssetsRequestGet, "gltfAssetsRequestGet",
	Field<Array>("assetIds", &ThisRecord::AssetIds),
	Field<Boolean>("reload", &ThisRecord::bReload))

BF_IMPLEMENT_LOCALHUB_RECORD(FBFLocalhubGravityTakeDownGraphInvalidate, "gravityTakeDownGraphInvalidate",
	Field<Guid>("buildingId", &ThisRecord::BuildingId))

BF_IMPLEMENT_LOCALHUB_RECORD(FBFLocalhubRequestIoSuspense, "requestIoSuspense",
	Field<Boolean>("suspend", &ThisRecord::bSuspend))

BF_IMPLEMENT_LOCALHUB_RECORD(FBFLocalhubRequestStartDefaultAssemblyTool, "requestStartDefaultAssemblyTool",
	Field<Enumeration>("tool", &ThisRecord::Tool),
	Field<Enumeration>("assemblyType", &ThisRecord::AssemblyType))

BF_IMPLEMENT_LOCALHUB_RECORD(FBFLocalhubSelectionSettingsUpdate, "selectionSettingsUpdate",
	Field<Boolean>("expandSelectionToCollinearSegments", &ThisRecord::bExpandSelectionToCollinearSegments))

BF_IMPLEMENT_LOCALHUB_RECORD(FBFLocalhubVisibilitySettingsUpdate, "visibilitySettingsUpdate",
	Field<Array>("visibilityLayers", &ThisRecord::VisibilityLayers))
