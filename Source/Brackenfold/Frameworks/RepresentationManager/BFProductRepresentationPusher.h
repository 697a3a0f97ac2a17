// IBFProductRepresentationPusher: how the products pipeline's last stage pushes a building's
// "StructuralWall" and "Products" representations, one per placement. The pusher installed last is
// the one used; tests install one that records the pushes.
#pragma once

#include "Source/Brackenfold/Frameworks/RepresentationManager/BFProductRepresentationPlacement.h"

#include <memory>
#include <vector>

class FBFUpdateProductRepresentationsStage;

class IBFProductRepresentationPusher
{
public:
	virtual ~IBFProductRepresentationPusher() = default;

	virtual void RebuildStructuralWallRepresentation(
		FBFUpdateProductRepresentationsStage& Stage, const std::vector<FBFProductRepresentationPlacement>& Placements) = 0;
	virtual void RebuildProductsRepresentation(
		FBFUpdateProductRepresentationsStage& Stage, const std::vector<FBFProductRepresentationPlacement>& Placements) = 0;

	// The installed pusher; the plain one of FBFDefaultProductRepresentationPusher until another
	// is installed.
	static IBFProductRepresentationPusher& Get();
	// Installs the pusher (null: the plain one again) and answers the one installed before.
	static std::shared_ptr<IBFProductRepresentationPusher> Install(std::shared_ptr<IBFProductRepresentationPusher> Pusher);
};
