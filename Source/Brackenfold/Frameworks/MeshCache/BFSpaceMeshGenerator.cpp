/*
 * Builds a space's slab in two steps that meet in Rings. GatherSource reads the data objects and
 * copies their loops, or a marker square for a void space, and BuildMesh then works from the
 * copied rings and the slab thickness without touching those objects. GatherSource therefore has
 * to run first.
 */
#include "Source/Brackenfold/Frameworks/MeshCache/BFSpaceMeshGenerator.h"

#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/Structures/BFSpaceData.h"
#include "Source/Brackenfold/Frameworks/MeshCache/BFMeshGeneratorUtils.h"
#include "Source/Brackenfold/Utils/Geometry/BFPolygon2D.h"
#include "Source/Brackenfold/Utils/Geometry/BFPolygonView.h"
#include "Source/Brackenfold/Utils/Geometry/BFUtils2D.h"

namespace
{
	// Half the side of a void space's marker.
	constexpr double VoidMarkerHalfSide = 45.0;

	// Needs at least one loop. The holes are added so that the label point is sought on the
	// outline with its holes. For a point (100, 200) the corners are (145, 245), (55, 245), (55,
	// 155) and (145, 155).
	std::vector<FVector2D> VoidMarker(const std::vector<FBFEdgeLoop>& Loops)
	{
		FBFPolygon2D Outline(std::vector<std::vector<FVector2D>>{Loops.front().Points});
		for (size_t Loop = 1; Loop < Loops.size(); ++Loop)
		{
			Outline.AddHole(Loops[Loop].Points);
		}
		const FVector2D P = BFUtils2D::FindLabelPoint(FBFPolygonView(Outline));
		const double H = VoidMarkerHalfSide;
		return {{P.X + H, P.Y + H}, {P.X - H, P.Y + H}, {P.X - H, P.Y - H}, {P.X + H, P.Y - H}};
	}
}

FBFSpaceMeshGenerator& FBFSpaceMeshGenerator::BuildMesh()
{
	std::vector<std::vector<FVector2D>> Kept;
	for (const std::vector<FVector2D>& Ring : Rings)
	{
		if (Ring.size() > 2)
		{
			Kept.push_back(Ring);
		}
	}
	// The indices count through the points of Kept, so BuildSlab must get these same filtered
	// rings.
	const std::vector<uint32> Indices = BFMeshGeneratorUtils::TriangulateRings(Kept);
	Sections = std::make_shared<FBFMeshSelectionSections>();
	BFMeshGeneratorUtils::BuildSlab(*this, Kept, Indices, SlabThickness, /*bWantClockwise=*/true, *Sections, FBFMeshSectionKey());
	return *this;
}

bool FBFSpaceMeshGenerator::GatherSource()
{
	const UBFSpaceData* Source = Space.Get();
	if (Source == nullptr || KeyPlan.Get() == nullptr)
	{
		return false;
	}
	// Cleared only after the source is known to exist: a repeated gather does not pile up rings,
	// and a failed one leaves the earlier rings in place.
	Rings.clear();
	if (Source->EdgeLoops.empty() || Source->EdgeLoops.front().Points.empty())
	{
		return true;
	}
	if (Source->IsVoidSpace())
	{
		Rings.push_back(VoidMarker(Source->EdgeLoops));
		return true;
	}
	for (const FBFEdgeLoop& Loop : Source->EdgeLoops)
	{
		Rings.push_back(Loop.Points);
	}
	return true;
}
