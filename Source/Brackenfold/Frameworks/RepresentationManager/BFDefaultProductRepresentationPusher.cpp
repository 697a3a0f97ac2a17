/*
 * Both public methods do the same job with a different representation name and fill function, and
 * Rebuild runs the shared loop over the placements. The fill lambda runs directly inside that
 * loop, once per placement that is not null, so it can safely hold references to the caller's
 * locals. Skipped products are gathered in one object across the placements and reported after the
 * loop.
 */
#include "Source/Brackenfold/Frameworks/RepresentationManager/BFDefaultProductRepresentationPusher.h"

#include "Source/Brackenfold/Data/BFBuildingPlacementData.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFUpdateProductRepresentationsStage.h"
#include "Source/Brackenfold/Frameworks/RepresentationManager/BFProductRepresentations.h"
#include "Source/Brackenfold/Frameworks/RepresentationManager/BFRepresentationManager.h"
#include "Source/Brackenfold/Utils/BFInitializedSingleton.h"

void FBFDefaultProductRepresentationPusher::RebuildStructuralWallRepresentation(
	FBFUpdateProductRepresentationsStage& Stage, const std::vector<FBFProductRepresentationPlacement>& Placements)
{
	// Lives outside the lambda so that its contents add up over the placements and Report runs
	// once per rebuild, not once per placement.
	BFProductRepresentations::FSkipped Skipped;
	Rebuild(StructuralWallName, Placements,
		[&Stage, &Skipped](const FBFProductRepresentationPlacement& Placement, FBFRepresentationUpdate& Update)
		{ BFProductRepresentations::FillStructuralWalls(Stage.Data, Placement, Update, Skipped); });
	Skipped.Report();
}

void FBFDefaultProductRepresentationPusher::RebuildProductsRepresentation(
	FBFUpdateProductRepresentationsStage& Stage, const std::vector<FBFProductRepresentationPlacement>& Placements)
{
	BFProductRepresentations::FSkipped Skipped;
	Rebuild(ProductsName, Placements,
		[&Stage, &Skipped](const FBFProductRepresentationPlacement& Placement, FBFRepresentationUpdate& Update)
		{ BFProductRepresentations::FillProducts(Stage.Data, Placement, Update, Skipped); });
	Skipped.Report();
}

void FBFDefaultProductRepresentationPusher::Rebuild(
	std::string_view Name, const std::vector<FBFProductRepresentationPlacement>& Placements, const FFill& Fill)
{
	// The shared pointer is held until the loop ends, so the manager cannot be destroyed between
	// two placements.
	const std::shared_ptr<FBFRepresentationManager> Manager = BFInitializedSingleton<FBFRepresentationManager>::Pin();
	if (Manager == nullptr)
	{
		return;
	}
	for (const FBFProductRepresentationPlacement& Record : Placements)
	{
		if (Record.Placement == nullptr)
		{
			continue;
		}
		const std::weak_ptr<FBFRepresentationHandle> Handle = Manager->GetOrCreateRepresentation(Name, {Record.Placement->GetObjectId()});
		FBFRepresentationUpdate Update = Manager->BeginUpdate(Handle);
		Manager->RegisterObjectRepresentation(Handle, *Record.Placement);
		// An empty fill function is allowed: the update is then committed with nothing added here.
		if (Fill)
		{
			Fill(Record, Update);
		}
		Update.Commit();
	}
}
