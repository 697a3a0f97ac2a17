// The wall band and the interior walls: rectangular tubes between the two base points of
// consecutive nodes, assembled with the shape mesh builder.
#include "Source/Brackenfold/Frameworks/MeshCache/BFInteriorPolyLineMeshGenerator.h"
#include "Source/Brackenfold/Frameworks/MeshCache/BFMeshGeneratorBase.h"
#include "Source/Brackenfold/Frameworks/MeshCache/BFMeshGeneratorUtils.h"
#include "Source/Brackenfold/Utils/Geometry/BFClockwisePredicate.h"
#include "Source/Brackenfold/Utils/Geometry/BFCounterClockwisePredicate.h"
#include "Source/Brackenfold/Utils/Geometry/BFUtils2D.h"
#include "Source/Brackenfold/Utils/Mesh/BFShapeMeshBuilder.h"

#include <cmath>
#include <optional>

namespace
{
	using FRef = FBFMeshBuilderVertexRef;

	// The two base points of a node: the first and the second side of its wall.
	struct FBasePoints
	{
		FVector2D First;
		FVector2D Second;
		FGuid NodeId;
	};

	// Which faces of a tube start on fresh copies of the face before them.
	enum class ETubeStyle : uint8
	{
		// The band: the second side shares the top's far edge, the bottom starts on copies.
		Band,
		// Interior walls: the second side starts on copies, the bottom shares both side faces' edges.
		Interior,
	};

	struct FTube
	{
		FBFShapeMeshQuadHandle FirstSide;
		FBFShapeMeshQuadHandle SecondSide;
	};

	FRef At(const FVector2D& Point, double Z, bool bNoWeld = false) { return FRef::At(FVector(Point.X, Point.Y, Z), bNoWeld); }

	std::optional<FBasePoints> MakeBasePoints(
		const FBFNodeChainPoint& Node, const FVector2D& Direction, float Thickness, EBFWallAlignment Alignment)
	{
		const FVector2D& P = Node.Point;
		const double T = Thickness;
		switch (Alignment)
		{
		case EBFWallAlignment::Centre:
			return FBasePoints{P + Direction * (T / 2.0), P - Direction * (T / 2.0), Node.NodeId};
		case EBFWallAlignment::Inner:
			return FBasePoints{P, P - Direction * T, Node.NodeId};
		case EBFWallAlignment::Outer:
			return FBasePoints{P + Direction * T, P, Node.NodeId};
		}
		return std::nullopt;
	}

	FBFMeshSectionKey SegmentKey(const FBasePoints& From, const FBasePoints& To) { return FBFMeshSectionKey{0, From.NodeId, To.NodeId}; }

	// One tube from node base points Near to Far, from z = 0 to Height: the first side face (on
	// the previous tube's far edge when there is one), the top on copies of its top edge, the
	// second side, the bottom. Both side faces carry Key.
	FTube AddTube(FBFShapeMeshBuilder& Builder, const FBFShapeMeshQuadHandle* Previous, const FBasePoints& Near, const FBasePoints& Far,
		double Height, const FBFMeshSectionKey& Key, ETubeStyle Style)
	{
		// Corners of a side face: top far, top near, bottom near, bottom far.
		const FBFShapeMeshQuadHandle FirstSide = Previous != nullptr
			? FBFMeshBuilderEdge((*Previous)->GetEdge(3)).AddQuadTo(At(Far.First, Height), At(Far.First, 0.0))
			: Builder.AddQuadFromSegment(At(Near.First, 0.0), At(Far.First, 0.0), FVector(0.0, 0.0, Height));
		const FBFMeshBuilderEdge TopStart = FBFMeshBuilderEdge(FirstSide->GetEdge(0)).MakeQuad();
		const FBFShapeMeshQuadHandle Top = TopStart.AddQuadTo(At(Far.Second, Height, true), At(Near.Second, Height, true));
		const FBFMeshBuilderEdge TopFarEdge =
			Style == ETubeStyle::Band ? FBFMeshBuilderEdge(Top->GetEdge(0)) : FBFMeshBuilderEdge(Top->GetEdge(0)).MakeQuad();
		const FBFShapeMeshQuadHandle SecondSide = TopFarEdge.Extrude(FVector(0.0, 0.0, -1.0), /*bNoWeld=*/true, static_cast<float>(Height));
		const FRef SecondFar = FRef::ById(SecondSide->GetCorner(0));
		const FRef SecondNear = FRef::ById(SecondSide->GetCorner(1));
		const FBFMeshBuilderEdge BottomStart =
			Style == ETubeStyle::Band ? FBFMeshBuilderEdge(FirstSide->GetEdge(2)).MakeQuad() : FBFMeshBuilderEdge(FirstSide->GetEdge(2));
		BottomStart.AddQuadTo(SecondFar, SecondNear);
		Key.AddTo(*FirstSide);
		Key.AddTo(*SecondSide);
		return FTube{FirstSide, SecondSide};
	}

	// The unit perpendicular to the right of From -> To; zero for a segment of squared length 1e-8 or less.
	FVector2D RightPerpendicular(const FVector2D& From, const FVector2D& To)
	{
		const FVector2D Delta = To - From;
		const double LengthSquared = Delta.SizeSquared();
		if (LengthSquared <= double(1e-8f))
		{
			return FVector2D(0.0, 0.0);
		}
		return FVector2D(Delta.Y, -Delta.X) / std::sqrt(LengthSquared);
	}

	FVector2D UnitOrZero(const FVector2D& Vector)
	{
		const double LengthSquared = Vector.SizeSquared();
		return LengthSquared > double(1e-8f) ? Vector / std::sqrt(LengthSquared) : FVector2D(0.0, 0.0);
	}

	// 1 / sin of the angle between the end's direction along the other wall and along its own
	// segment, so the cut end keeps the wall's full thickness across it.
	double JunctionScale(const FVector2D& AlongJunction, const FVector2D& AlongSegment)
	{
		const double Theta = BFUtils2D::SignedAngleBetween(AlongJunction, AlongSegment);
		if (std::abs(Theta) <= 1e-4)
		{
			return 1.0;
		}
		const double Radians = Theta * 3.14159265358979323846 / 180.0;
		const double Sine = Theta <= 90.0 ? std::sin(Radians) : std::cos(Radians - 3.14159265358979323846 / 2.0);
		return 1.0 / Sine;
	}

	// The offset direction of node Index of an interior polyline.
	FVector2D InteriorOffset(const FBFInteriorPolyLineMeshGenerator& Source, int32 Index)
	{
		const std::vector<FBFNodeChainPoint>& Chain = Source.NodeChain;
		const int32 Count = static_cast<int32>(Chain.size());
		const FVector2D& P = Chain[Index].Point;
		if (Source.bIsClosed || (Index > 0 && Index < Count - 1))
		{
			return BFUtils2D::GetMiterVector(P, Chain[(Index + Count - 1) % Count].Point, Chain[(Index + 1) % Count].Point);
		}
		if (Index == 0)
		{
			const FVector2D& Next = Chain[1].Point;
			if (!Source.StartJunction)
			{
				return RightPerpendicular(P, Next);
			}
			const FBFWallJunction& Junction = *Source.StartJunction;
			const FVector2D X = FBFCounterClockwisePredicate(P)(Next, Junction.A) ? Junction.A : Junction.B;
			return UnitOrZero(X - P) * JunctionScale(X - P, UnitOrZero(Next - P));
		}
		const FVector2D& Previous = Chain[Index - 1].Point;
		if (!Source.EndJunction)
		{
			return RightPerpendicular(Previous, P);
		}
		const FBFWallJunction& Junction = *Source.EndJunction;
		const FVector2D X = FBFClockwisePredicate(Previous)(P, Junction.A) ? Junction.A : Junction.B;
		return -UnitOrZero(X - P) * JunctionScale(X - P, UnitOrZero(Previous - P));
	}

	// The tubes over consecutive base points, the last joined to the first when closed.
	std::vector<FTube> AddTubes(
		FBFShapeMeshBuilder& Builder, const std::vector<FBasePoints>& Bases, bool bClosed, double Height, ETubeStyle Style)
	{
		std::vector<FTube> Tubes;
		const int32 Count = static_cast<int32>(Bases.size());
		const int32 Segments = bClosed ? Count : Count - 1;
		for (int32 Segment = 0; Segment < Segments; ++Segment)
		{
			const FBasePoints& Near = Bases[Segment];
			const FBasePoints& Far = Bases[(Segment + 1) % Count];
			Tubes.push_back(
				AddTube(Builder, Tubes.empty() ? nullptr : &Tubes.back().FirstSide, Near, Far, Height, SegmentKey(Near, Far), Style));
		}
		return Tubes;
	}
}

namespace BFMeshGeneratorUtils
{
	void BuildWallBand(FBFMeshGeneratorBase& Generator, const std::vector<FBFNodeChainPoint>& Chain, float Thickness, float Height,
		EBFWallAlignment Alignment, FBFMeshSelectionSections& Sections)
	{
		const int32 Count = static_cast<int32>(Chain.size());
		if (Count < 3)
		{
			return;
		}
		std::vector<FBasePoints> Bases;
		Bases.reserve(Count);
		for (int32 Index = 0; Index < Count; ++Index)
		{
			const FVector2D Miter =
				BFUtils2D::GetMiterVector(Chain[Index].Point, Chain[(Index + Count - 1) % Count].Point, Chain[(Index + 1) % Count].Point);
			Bases.push_back(MakeBasePoints(Chain[Index], Miter, Thickness, Alignment)
								.value_or(FBasePoints{{0.0, 0.0}, {0.0, 0.0}, Chain[Index].NodeId}));
		}
		FBFShapeMeshBuilder Builder;
		AddTubes(Builder, Bases, /*bClosed=*/true, Height, ETubeStyle::Band);
		Generator.AppendShape(Builder, Sections);
	}

	void BuildInteriorWalls(
		FBFMeshGeneratorBase& Generator, const FBFInteriorPolyLineMeshGenerator& Source, FBFMeshSelectionSections& Sections)
	{
		const int32 Count = static_cast<int32>(Source.NodeChain.size());
		if ((Source.bIsClosed && Count < 3) || Count < 2)
		{
			return;
		}
		std::vector<FBasePoints> Bases;
		Bases.reserve(Count);
		for (int32 Index = 0; Index < Count; ++Index)
		{
			if (std::optional<FBasePoints> Base =
					MakeBasePoints(Source.NodeChain[Index], InteriorOffset(Source, Index), Source.WallThickness, Source.Alignment))
			{
				Bases.push_back(*Base);
			}
		}
		if (Bases.size() < 2)
		{
			return;
		}
		FBFShapeMeshBuilder Builder;
		const std::vector<FTube> Tubes = AddTubes(Builder, Bases, Source.bIsClosed, Source.WallHeight, ETubeStyle::Interior);
		if (!Source.bIsClosed)
		{
			// Side face corners: top far, top near, bottom near, bottom far.
			const FTube& First = Tubes.front();
			const FBFShapeMeshQuadHandle StartFace =
				Builder.AddQuad(FRef::ById(First.FirstSide->GetCorner(1)), FRef::ById(First.FirstSide->GetCorner(2)),
					FRef::ById(First.SecondSide->GetCorner(1)), FRef::ById(First.SecondSide->GetCorner(2)));
			SegmentKey(Bases[0], Bases[1]).AddTo(*StartFace);
			const FTube& Last = Tubes.back();
			const FBFShapeMeshQuadHandle EndFace =
				Builder.AddQuad(FRef::ById(Last.FirstSide->GetCorner(3)), FRef::ById(Last.FirstSide->GetCorner(0)),
					FRef::ById(Last.SecondSide->GetCorner(3)), FRef::ById(Last.SecondSide->GetCorner(0)));
			SegmentKey(Bases[Bases.size() - 2], Bases.back()).AddTo(*EndFace);
		}
		Generator.AppendShape(Builder, Sections);
	}
}
