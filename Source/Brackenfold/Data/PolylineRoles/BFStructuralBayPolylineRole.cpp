/*
 * Stores a bay's assembly under a fresh instance id and turns its column orientation one heading
 * at a time. The orientation is kept as an index into the direction list that GetDriverDirections
 * builds from the polyline's nodes, BayHeading and whether the line is closed, so the index has
 * meaning only against that list.
 */
#include "Source/Brackenfold/Data/PolylineRoles/BFStructuralBayPolylineRole.h"

#include "Platform/Object/CoreStructs.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Utils/Spatial/BFUtils2DSpatial.h"

#include <algorithm>
#include <utility>
#include <vector>

void UBFStructuralBayPolylineRole::SetAssembly(const FBFProductAssembly& NewAssembly)
{
	Assembly = NewAssembly;
	// Must follow the copy, which would otherwise bring the source assembly's id back.
	Assembly.InstanceId = FGuid::NewGuid();
}

void UBFStructuralBayPolylineRole::RotateColumnOrientation(const UBFPolyLineData& Polyline, bool bRotateClockwise)
{
	std::vector<FVector2D> Points;
	for (const TObjectPtr<UBFNodeData>& Node : Polyline.GetNodes())
	{
		if (Node != nullptr)
		{
			Points.push_back(Node->GetNodeCoords());
		}
	}
	const std::vector<FVector2D> Directions = BFUtils2D::GetDriverDirections(Points, BayHeading, Polyline.IsClosed());
	if (Directions.empty())
	{
		return;
	}
	std::vector<std::pair<float, int32>> Sorted;
	for (std::size_t Index = 0; Index < Directions.size(); ++Index)
	{
		Sorted.emplace_back(BFUtils2D::GetHeadingDegrees(Directions[Index]), static_cast<int32>(Index));
	}
	// Being stable, the sort keeps equal headings in index order, so the lowest index stands for
	// each heading below. Headings 90, 0, 90 sort to (0, 1), (90, 0), (90, 2) and reduce to (0,
	// 1), (90, 0).
	std::stable_sort(Sorted.begin(), Sorted.end(), [](const auto& A, const auto& B) { return A.first < B.first; });

	const auto CurrentEntry = std::find_if(Sorted.begin(), Sorted.end(), [this](const auto& Entry) { return Entry.second == ColumnOrientationIndex; });
	const float Current = CurrentEntry != Sorted.end() ? CurrentEntry->first : -1.0f;

	std::vector<std::pair<float, int32>> Unique;
	for (const auto& Entry : Sorted)
	{
		if (Unique.empty() || Entry.first != Unique.back().first)
		{
			Unique.push_back(Entry);
		}
	}
	int32 Position = -1;
	for (std::size_t Index = 0; Index < Unique.size(); ++Index)
	{
		// Matched by heading, not index, because the current index may be a duplicate dropped from
		// Unique: in that example index 2 is gone, but its heading 90 still finds position 1.
		if (Unique[Index].first == Current)
		{
			Position = static_cast<int32>(Index);
		}
	}
	const int32 Count = static_cast<int32>(Unique.size());
	const int32 Step = bRotateClockwise ? -1 : 1;
	// Count is added because % keeps a negative sign: with four headings at position 0, clockwise
	// gives (4 + (-1 % 4)) % 4 = 3, the last one.
	ColumnOrientationIndex = Unique[static_cast<std::size_t>((Count + ((Step + Position) % Count)) % Count)].second;
}

IMPLEMENT_CLASS(UBFStructuralBayPolylineRole, "/Script/Brackenfold")
{
	Class.Property("ColumnOrientationIndex", &ThisClass::ColumnOrientationIndex);
	Class.Property("BayHeading", &ThisClass::BayHeading);
	Class.Property("Assembly", &ThisClass::Assembly, CPF_NativeAccessSpecifierPrivate);
}
