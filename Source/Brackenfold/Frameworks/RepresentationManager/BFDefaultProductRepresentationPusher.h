// FBFDefaultProductRepresentationPusher: for each placement in order, gets or creates the named
// representation under the placement's id, begins an update, registers the placement, adds the
// products (or the structural walls) of every level and commits. Without a representation manager
// it does nothing.
#pragma once

#include "Source/Brackenfold/Frameworks/RepresentationManager/BFProductRepresentationPusher.h"

#include <functional>
#include <string_view>

class FBFRepresentationUpdate;

class FBFDefaultProductRepresentationPusher : public IBFProductRepresentationPusher
{
public:
	static constexpr std::string_view StructuralWallName = "StructuralWall";
	static constexpr std::string_view ProductsName = "Products";

	void RebuildStructuralWallRepresentation(
		FBFUpdateProductRepresentationsStage& Stage, const std::vector<FBFProductRepresentationPlacement>& Placements) override;
	void RebuildProductsRepresentation(
		FBFUpdateProductRepresentationsStage& Stage, const std::vector<FBFProductRepresentationPlacement>& Placements) override;

protected:
	// Fills one placement's update.
	using FFill = std::function<void(const FBFProductRepresentationPlacement&, FBFRepresentationUpdate&)>;
	static void Rebuild(std::string_view Name, const std::vector<FBFProductRepresentationPlacement>& Placements, const FFill& Fill);
};
