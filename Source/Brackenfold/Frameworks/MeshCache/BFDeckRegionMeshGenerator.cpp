/*
 * Builds one fixed triangle from constants, so there is no source data to gather first.
 */
#include "Source/Brackenfold/Frameworks/MeshCache/BFDeckRegionMeshGenerator.h"

#include "Source/Brackenfold/Utils/Mesh/BFShapeMeshBuilder.h"

#include <cmath>

namespace
{
	// The unit triangle (0, 0), (0.5, 1.25), (1, 0) with each corner pushed this far out from the
	// point (0.5, 0.625).
	constexpr double ArrowGrowth = 75.0;
	const FVector2D ArrowCentre(0.5, 0.625);

	FVector2D PushedOut(const FVector2D& Corner)
	{
		const FVector2D Away = Corner - ArrowCentre;
		// A corner on the centre has no direction to move in, and normalising it would divide by
		// zero.
		if (Away.SizeSquared() < 1e-8)
		{
			return Corner;
		}
		// The corner (0.5, 1.25) lies 0.625 above the centre and ends 75 further up, at (0.5,
		// 76.25).
		return Corner + Away / std::sqrt(Away.SizeSquared()) * ArrowGrowth;
	}
}

FBFDeckRegionMeshGenerator& FBFDeckRegionMeshGenerator::BuildMesh()
{
	FBFShapeMeshBuilder Builder;
	Builder.AddPolygon({PushedOut({0.0, 0.0}), PushedOut({0.5, 1.25}), PushedOut({1.0, 0.0})});
	Sections = std::make_shared<FBFMeshSelectionSections>();
	AppendShape(Builder, *Sections);
	return *this;
}
