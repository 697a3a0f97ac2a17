// FBFCrdtMapping: the writers that build, from a data object's current state, the whole schema
// object that stands for it in the shared document, nested objects included. A writer only reads
// data objects; the differential writer then changes in the document only what differs.
//
// Ids: a schema object that mirrors a data object takes the data object's id; a nested object
// without a data object of its own takes an id derived from its type name and its owner's id, so
// that every write of unchanged data builds the same tree and the document stays as it is.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Guid.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypesFwd.h"

#include <memory>

class UBFCurrentSelection;
class UBFDeckRegion;
class UBFDesignCanvas;
class UBFBuildingPlacementData;
class UBFProjectData;
class UBFReferenceUnderlayImageData;
class UBFSiteData;
class UBFSitePlacementData;
class UBFSpaceData;
class UBFTopLevelDesignOptionData;
class UBFVisibilityStateOwner;
struct FBFFocusChain;
struct FBFPipelineError;
struct FBFProductAssembly;
struct FBFProductInstanceKey;
struct FBFProjectCameraViews;
struct FBFStructuralProductPrecursor;
struct FBFWeakRefSelectionKey;
class FDateTime;

struct FBFCrdtMapping
{
	static std::shared_ptr<BFSchema::project> WriteProject(const UBFProjectData& Project);
	static std::shared_ptr<BFSchema::projectCameraViews> WriteProjectCameraViews(const FBFProjectCameraViews& Views, const FGuid& AppStateId);
	static std::shared_ptr<BFSchema::designOption> WriteDesignOption(const UBFTopLevelDesignOptionData& DesignOption);
	static std::shared_ptr<BFSchema::designCanvas> WriteDesignCanvas(const UBFDesignCanvas& Canvas);
	static std::shared_ptr<BFSchema::buildingPlacement> WriteBuildingPlacement(const UBFBuildingPlacementData& Placement);
	static std::shared_ptr<BFSchema::sitePlacement> WriteSitePlacement(const UBFSitePlacementData& Placement);
	static std::shared_ptr<BFSchema::site> WriteSite(const UBFSiteData& Site);
	static std::shared_ptr<BFSchema::referenceUnderlayImage> WriteReferenceUnderlayImage(const UBFReferenceUnderlayImageData& Image);
	static std::shared_ptr<BFSchema::focusChain> WriteFocusChain(const FBFFocusChain& Chain, const FGuid& OwnerId);

	static std::shared_ptr<BFSchema::productAssembly> WriteProductAssembly(const FBFProductAssembly& Assembly);
	static std::shared_ptr<BFSchema::productPrecursor> WriteProductPrecursor(const FBFStructuralProductPrecursor& Precursor, const FGuid& AssemblyId,
		int32 Index);
	// The id derives from the instance's and the level's ids, so a key written twice is one object.
	static std::shared_ptr<BFSchema::productInstanceKey> WriteProductInstanceKey(const FBFProductInstanceKey& Key);
	static std::shared_ptr<BFSchema::deckRegion> WriteDeckRegion(const UBFDeckRegion& Region);
	static std::shared_ptr<BFSchema::space> WriteSpace(const UBFSpaceData& Space);
	static std::shared_ptr<BFSchema::visibilityState> WriteVisibilityState(const UBFVisibilityStateOwner& Owner);
	static std::shared_ptr<BFSchema::selectionState> WriteSelectionState(const UBFCurrentSelection& CurrentSelection);

	static std::shared_ptr<BFSchema::errorMessage> WriteErrorMessage(const FBFPipelineError& Error);
	static std::shared_ptr<BFSchema::error> WriteLegacyError(const FBFPipelineError& Error);
	static std::shared_ptr<BFSchema::selectionKey> WriteErrorSelectionKey(const FGuid& ErrorId, const FBFWeakRefSelectionKey& Key);

	// Whole seconds since 1970-01-01 00:00:00, truncated towards zero.
	static int64 ToUnixSeconds(const FDateTime& DateTime);
};
