/*
 * Turns the boundary polyline into a wall band in two steps: GatherSource copies the node chain
 * out of the data object, and BuildMesh then works from that copy and the key's measures.
 */
#include "Source/Brackenfold/Frameworks/MeshCache/BFBoundaryMeshGenerator.h"

#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Frameworks/MeshCache/BFMeshGeneratorUtils.h"

FBFBoundaryMeshGenerator& FBFBoundaryMeshGenerator::BuildMesh()
{
	Sections = std::make_shared<FBFMeshSelectionSections>();
	BFMeshGeneratorUtils::BuildWallBand(*this, NodeChain, Thickness, LevelHeight, EBFWallAlignment::Centre, *Sections);
	return *this;
}

bool FBFBoundaryMeshGenerator::GatherSource()
{
	UBFPolyLineData* Source = Polyline.Get();
	if (Source == nullptr)
	{
		return false;
	}
	NodeChain = BFMeshGeneratorUtils::GatherNodeChain(Source);
	return true;
}
