// Plans drawn for the analysis benchmarks at a given number of segments: a grid of rooms, the
// corridor module repeated, and lines that all cross. Each names a node that a drag may move
// without changing the plan's topology.
#pragma once

#include "tests/Source/Brackenfold/Analysis/KeyplanTopologySupport.h"

#include <algorithm>
#include <cmath>

namespace PlanShapes
{
	// Square rooms 300 units wide: every lattice line a polyline through shared corner nodes, so a
	// side of k rooms has 2k(k+1) segments. The moved node is a corner inside the grid.
	inline KeyplanTopology::FPlanDraft GridOfRooms(int64 Segments, uint32& OutMovedNode)
	{
		const int32 Rooms = std::max(1, static_cast<int32>(std::sqrt(static_cast<double>(Segments) / 2.0)));
		const auto Corner = [Rooms](int32 X, int32 Y) { return static_cast<uint32>(1 + Y * (Rooms + 1) + X); };
		KeyplanTopology::FPlanDraft Draft;
		for (int32 Y = 0; Y <= Rooms; ++Y)
		{
			for (int32 X = 0; X <= Rooms; ++X)
			{
				Draft.Node(Corner(X, Y), 300.0 * X, 300.0 * Y);
			}
		}
		uint32 Polyline = 1000000;
		for (int32 Line = 0; Line <= Rooms; ++Line)
		{
			++Polyline;
			for (int32 Step = 0; Step < Rooms; ++Step)
			{
				Draft.Segment(Corner(Step, Line), Corner(Step + 1, Line), Polyline);
			}
			++Polyline;
			for (int32 Step = 0; Step < Rooms; ++Step)
			{
				Draft.Segment(Corner(Line, Step), Corner(Line, Step + 1), Polyline);
			}
		}
		OutMovedNode = Corner(Rooms / 2, Rooms / 2);
		return Draft;
	}

	// About Segments / 13 corridor modules (seven polylines each: an outline, two corridor walls,
	// three partitions and a shaft) in a square grid, modules apart. The moved node is a shaft corner
	// of the first module.
	inline KeyplanTopology::FPlanDraft CorridorGrid(int64 Segments, uint32& OutMovedNode)
	{
		const int32 Modules = std::max(1, static_cast<int32>(Segments / 13));
		const int32 Columns = static_cast<int32>(std::ceil(std::sqrt(static_cast<double>(Modules))));
		KeyplanTopology::FPlanDraft Draft;
		for (int32 Module = 0; Module < Modules; ++Module)
		{
			const double X = 2500.0 * (Module % Columns);
			const double Y = 1500.0 * (Module / Columns);
			const uint32 Base = 100u * static_cast<uint32>(Module + 1);
			auto Node = [&](uint32 Number, double PX, double PY) { Draft.Node(Base + Number, X + PX, Y + PY); };
			Node(1, 0, 0), Node(2, 2000, 0), Node(3, 2000, 1200), Node(4, 0, 1200);
			Draft.Chain({Base + 1, Base + 2, Base + 3, Base + 4}, true, Base + 90);
			Node(5, 0, 500), Node(6, 2000, 500), Node(7, 0, 700), Node(8, 2000, 700);
			Draft.Segment(Base + 5, Base + 6, Base + 91).Segment(Base + 7, Base + 8, Base + 92);
			Node(9, 1000, 0), Node(10, 1000, 500), Node(11, 700, 700), Node(12, 700, 1200), Node(13, 1400, 700), Node(14, 1400, 1200);
			Draft.Segment(Base + 9, Base + 10, Base + 93).Segment(Base + 11, Base + 12, Base + 94).Segment(Base + 13, Base + 14, Base + 95);
			Node(15, 300, 150), Node(16, 500, 150), Node(17, 500, 350), Node(18, 300, 350);
			Draft.Chain({Base + 15, Base + 16, Base + 17, Base + 18}, true, Base + 96);
		}
		OutMovedNode = 115;
		return Draft;
	}

	// Segments / 2 horizontal and as many vertical lines, each one segment across all the others,
	// 300 units apart. The moved node is the left end of the middle horizontal line.
	inline KeyplanTopology::FPlanDraft CrossingLines(int64 Segments, uint32& OutMovedNode)
	{
		const int32 Lines = std::max(1, static_cast<int32>(Segments / 2));
		const double Length = 300.0 * (Lines + 1);
		KeyplanTopology::FPlanDraft Draft;
		for (int32 Line = 0; Line < Lines; ++Line)
		{
			const uint32 Base = 4u * static_cast<uint32>(Line) + 1u;
			const double At = 300.0 * (Line + 1);
			Draft.Node(Base, 0, At).Node(Base + 1, Length, At).Segment(Base, Base + 1, 2000000 + Base);
			Draft.Node(Base + 2, At, 0).Node(Base + 3, At, Length).Segment(Base + 2, Base + 3, 2000000 + Base + 2);
		}
		OutMovedNode = 4u * static_cast<uint32>(Lines / 2) + 1u;
		return Draft;
	}

	enum class EShape
	{
		Rooms,
		Corridors,
		CrossingLines,
	};

	inline KeyplanTopology::FPlanDraft MakeShape(EShape Shape, int64 Segments, uint32& OutMovedNode)
	{
		switch (Shape)
		{
		case EShape::Rooms:
			return GridOfRooms(Segments, OutMovedNode);
		case EShape::Corridors:
			return CorridorGrid(Segments, OutMovedNode);
		case EShape::CrossingLines:
			break;
		}
		return CrossingLines(Segments, OutMovedNode);
	}
}
