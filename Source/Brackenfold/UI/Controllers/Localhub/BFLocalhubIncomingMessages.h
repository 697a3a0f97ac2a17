// The typed messages the page sends, one record per type name (the local hub controller chooses
// the record by "__typename"). "gltfAssetGet", "productInstanceSetHighlighted" and
// "snappingSettingsUpdate" have headers of their own, as others use them too.
#pragma once

#include "Platform/Core/Guid.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Source/Brackenfold/Enums/BFAssemblyTool.h"
#include "Source/Brackenfold/Enums/BFGravityVisualizationMode.h"
#include "Source/Brackenfold/UI/Controllers/Localhub/BFLocalhubCadAssembly.h"
#include "Source/Brackenfold/UI/Controllers/Localhub/BFLocalhubProductInstanceStyle.h"
#include "Source/Brackenfold/UI/Controllers/Localhub/BFLocalhubProductVariantPool.h"

#include <memory>
#include <optional>
#include <vector>

// The page asks the application to look for an update of itself.
struct FBFLocalhubApplicationUpdateRequest
{
	BF_LOCALHUB_RECORD(FBFLocalhubApplicationUpdateRequest)
};

struct FBFLocalhubExplodePurlins
{
	BF_LOCALHUB_RECORD(FBFLocalhubExplodePurlins)

	std::vector<FGuid> Ids;
};

struct FBFLocalhubGravityTakeDownGraphRequestUpdate
{
	BF_LOCALHUB_RECORD(FBFLocalhubGravityTakeDownGraphRequestUpdate)

	FGuid BuildingId;
};

// A decoded mode may be 255 or Count: no mode.
struct FBFLocalhubGravityVisualizationModeUpdate
{
	BF_LOCALHUB_RECORD(FBFLocalhubGravityVisualizationModeUpdate)

	EBFGravityVisualizationMode GravityVisualizationMode = EBFGravityVisualizationMode::None;
};

struct FBFLocalhubOverlayComplete
{
	BF_LOCALHUB_RECORD(FBFLocalhubOverlayComplete)

	FGuid OwnerId;
	bool bRollbackChanges = false;
};

struct FBFLocalhubProductInstanceSetStyle
{
	BF_LOCALHUB_RECORD(FBFLocalhubProductInstanceSetStyle)

	FGuid BuildingId;
	// Unset counts as false.
	std::optional<bool> bClearExistingStyles;
	std::vector<std::shared_ptr<FBFLocalhubProductInstanceStyle>> Styles;
};

struct FBFLocalhubReorderDesignOptions
{
	BF_LOCALHUB_RECORD(FBFLocalhubReorderDesignOptions)

	std::vector<FGuid> DesignOptionIds;
};

struct FBFLocalhubRotateObjects
{
	BF_LOCALHUB_RECORD(FBFLocalhubRotateObjects)

	std::vector<FGuid> Ids;
	bool bRotateClockwise = false;
};

struct FBFLocalhubStructuralAssemblyToolStart
{
	BF_LOCALHUB_RECORD(FBFLocalhubStructuralAssemblyToolStart)

	EBFAssemblyTool Tool = EBFAssemblyTool::Undefined;
	std::shared_ptr<FBFLocalhubCadAssembly> Assembly = std::make_shared<FBFLocalhubCadAssembly>();
	std::shared_ptr<FBFLocalhubProductVariantPool> ProductVariantPool = std::make_shared<FBFLocalhubProductVariantPool>();
	std::vector<FVector2D> StampPoints;
};
