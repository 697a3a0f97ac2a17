// The typed messages the application sends the page, one record per type name. The gravity
// take-down graph update is the gravity analysis's own record.
#pragma once

#include "Platform/Core/Guid.h"
#include "Source/Brackenfold/Enums/BFAssemblyTool.h"
#include "Source/Brackenfold/Enums/BFAssemblyType.h"
#include "Source/Brackenfold/UI/Controllers/Localhub/BFLocalhubVisibilityLayer.h"

#include <memory>
#include <vector>

// Asks the page for product models; it answers with "gltfAssetGet" messages.
struct FBFLocalhubGltfAssetsRequestGet
{
	BF_LOCALHUB_RECORD(FBFLocalhubGltfAssetsRequestGet)

	std::vector<FGuid> AssetIds;
	bool bReload = false;
};

struct FBFLocalhubGravityTakeDownGraphInvalidate
{
	BF_LOCALHUB_RECORD(FBFLocalhubGravityTakeDownGraphInvalidate)

	FGuid BuildingId;
};

struct FBFLocalhubRequestIoSuspense
{
	BF_LOCALHUB_RECORD(FBFLocalhubRequestIoSuspense)

	bool bSuspend = false;
};

// Asks the page to start the assembly tool with its default assembly of a type; it answers with
// "structuralAssemblyToolStart".
struct FBFLocalhubRequestStartDefaultAssemblyTool
{
	BF_LOCALHUB_RECORD(FBFLocalhubRequestStartDefaultAssemblyTool)

	EBFAssemblyTool Tool = EBFAssemblyTool::Undefined;
	EBFAssemblyType AssemblyType = EBFAssemblyType::FrameAssembly;
};

struct FBFLocalhubSelectionSettingsUpdate
{
	BF_LOCALHUB_RECORD(FBFLocalhubSelectionSettingsUpdate)

	bool bExpandSelectionToCollinearSegments = false;
};

struct FBFLocalhubVisibilitySettingsUpdate
{
	BF_LOCALHUB_RECORD(FBFLocalhubVisibilitySettingsUpdate)

	std::vector<std::shared_ptr<FBFLocalhubVisibilityLayer>> VisibilityLayers;
};
