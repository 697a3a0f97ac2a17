/*
 * Builds roof slabs and an optional band from outlines taken off the key plans. GatherSource has
 * to run first: it fills the node chain, a single polygon made from it and, where needed, the clip
 * polygon. BuildMesh then cuts the clip away, checks the pieces and builds a slab for each.
 */
#include "Source/Brackenfold/Frameworks/MeshCache/BFHorizontalAssemblyMeshGenerator.h"

#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Frameworks/MeshCache/BFMeshGeneratorUtils.h"
#include "Source/Brackenfold/Utils/Geometry/Boolean/BFUtils2DBoolean.h"

namespace
{
	// The node chain of the first boundary polyline of the level's key plan; empty without one.
	std::vector<FBFNodeChainPoint> OutlineOf(const UBFLevelData& Level)
	{
		const UBFKeyPlanData* KeyPlan = Level.KeyPlan.Get();
		UBFPolyLineData* Boundary = KeyPlan != nullptr ? KeyPlan->GetBoundaryPolyline() : nullptr;
		return Boundary != nullptr ? BFMeshGeneratorUtils::GatherNodeChain(Boundary) : std::vector<FBFNodeChainPoint>();
	}

	FBFPolygon2D PolygonOf(const std::vector<FBFNodeChainPoint>& Chain)
	{
		std::vector<FVector2D> Points;
		Points.reserve(Chain.size());
		for (const FBFNodeChainPoint& Node : Chain)
		{
			Points.push_back(Node.Point);
		}
		return FBFPolygon2D(std::vector<std::vector<FVector2D>>{std::move(Points)});
	}
}

FBFHorizontalAssemblyMeshGenerator& FBFHorizontalAssemblyMeshGenerator::BuildMesh()
{
	if (ClipPolygon && !Polygons.empty())
	{
		// The result replaces the gathered outline and may hold several pieces or none; with none,
		// no slab is built but the band still can be. GatherSource restores the single outline.
		Polygons = BFUtils2D::SubtractPolygon(Polygons.front(), *ClipPolygon);
	}
	std::vector<std::vector<std::vector<FVector2D>>> PolygonRings;
	PolygonRings.reserve(Polygons.size());
	for (const FBFPolygon2D& Polygon : Polygons)
	{
		if (Polygon.Points.size() < 3)
		{
			// One piece without an area ends the whole build before Sections is replaced, so
			// neither slabs nor band are added. An unclipped level without a boundary polyline
			// ends here, with a polygon of no points.
			return *this;
		}
		std::vector<std::vector<FVector2D>>& Rings = PolygonRings.emplace_back();
		Rings.push_back(Polygon.Points);
		for (const FBFHoleRing2D& Hole : Polygon.Holes)
		{
			if (Hole.Points.size() > 2)
			{
				Rings.push_back(Hole.Points);
			}
		}
	}
	Sections = std::make_shared<FBFMeshSelectionSections>();
	for (const std::vector<std::vector<FVector2D>>& Rings : PolygonRings)
	{
		BFMeshGeneratorUtils::BuildSlab(*this, Rings, BFMeshGeneratorUtils::TriangulateRings(Rings), CapThickness, /*bWantClockwise=*/true,
			*Sections, FBFMeshSectionKey());
	}
	if (bBuildBand)
	{
		// The band follows the full outline of the level, not the edges of the clipped pieces.
		BFMeshGeneratorUtils::BuildWallBand(*this, NodeChain, BandThickness, BandHeight, EBFWallAlignment::Centre, *Sections);
	}
	return *this;
}

bool FBFHorizontalAssemblyMeshGenerator::GatherSource()
{
	const UBFLevelData* Source = Level.Get();
	if (Source == nullptr)
	{
		return false;
	}
	NodeChain = OutlineOf(*Source);
	Polygons = {PolygonOf(NodeChain)};
	ClipPolygon.reset();
	if (const UBFLevelData* Above = LevelAbove.Get())
	{
		// Levels on the same key plan have the same outline, and subtracting it would leave no
		// roof, so the slab stays unclipped.
		if (Above->KeyPlan.Get() != Source->KeyPlan.Get())
		{
			ClipPolygon = PolygonOf(OutlineOf(*Above));
		}
	}
	return true;
}
