// The shape mesh builder: welding, quads and polygons into a mesh description, winding, group ids
// and the corner table of quads grown from an edge.
#include "Platform/Core/Misc/ConsoleManager.h"
#include "Source/Brackenfold/Utils/Mesh/BFMeshDescription.h"
#include "Source/Brackenfold/Utils/Mesh/BFShapeMeshBuilder.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
	using FTriangle = FBFMeshDescription::FTriangle;

	double TriangleArea(const FBFMeshDescription& Mesh, const FTriangle& Triangle)
	{
		const FVector& A = Mesh.Positions[Triangle[0]];
		const FVector& B = Mesh.Positions[Triangle[1]];
		const FVector& C = Mesh.Positions[Triangle[2]];
		return std::fabs((B.X - A.X) * (C.Y - A.Y) - (C.X - A.X) * (B.Y - A.Y)) / 2.0;
	}

	TEST(ShapeMeshBuilder, PositionsWeldWithinTheDistanceUnlessTheyMayNot)
	{
		FBFShapeMeshBuilder Builder;
		const int32 First = Builder.GetOrAddVertex(FBFMeshBuilderVertexRef::At(FVector(1, 1, 1)));
		const double Near = std::sqrt(2e-5) * 0.99 / std::sqrt(3.0);
		EXPECT_EQ(Builder.GetOrAddVertex(FBFMeshBuilderVertexRef::At(FVector(1 + Near, 1 + Near, 1 + Near))), First);
		const double Far = std::sqrt(2e-5) * 1.01 / std::sqrt(3.0);
		EXPECT_NE(Builder.GetOrAddVertex(FBFMeshBuilderVertexRef::At(FVector(1 + Far, 1 + Far, 1 + Far))), First);
		EXPECT_NE(Builder.GetOrAddVertex(FBFMeshBuilderVertexRef::At(FVector(1, 1, 1), /*bInNoWeld=*/true)), First);
		EXPECT_EQ(Builder.GetOrAddVertex(FBFMeshBuilderVertexRef::ById(First)), First);
		EXPECT_EQ(Builder.GetVertices().size(), 3u);
	}

	TEST(ShapeMeshBuilder, PolygonsNeverWeld)
	{
		FBFShapeMeshBuilder Builder;
		Builder.GetOrAddVertex(FBFMeshBuilderVertexRef::At(FVector(0, 0, 0)));
		const FBFShapeMeshPolygonHandle Polygon = Builder.AddPolygon({{0, 0}, {1, 0}, {0, 1}});
		EXPECT_EQ(Builder.GetVertices().size(), 4u);
		EXPECT_EQ(Polygon->VertexIds, (std::vector<int32>{1, 2, 3}));
	}

	TEST(ShapeMeshBuilder, QuadsAndConvexPolygonsTriangulate)
	{
		for (const int32 Corners : {3, 4, 5, 8, 13})
		{
			FBFShapeMeshBuilder Builder;
			std::vector<FVector2D> Points;
			for (int32 Index = 0; Index < Corners; ++Index)
			{
				const double Angle = 2.0 * 3.14159265358979323846 * Index / Corners;
				Points.emplace_back(100.0 * std::cos(Angle), 100.0 * std::sin(Angle));
			}
			Builder.AddPolygon(Points).operator*().SetAttribute(1, int32(Corners));
			Builder.AddQuad(FBFMeshBuilderVertexRef::At(FVector(0, 0, 5)), FBFMeshBuilderVertexRef::At(FVector(10, 0, 5)),
				FBFMeshBuilderVertexRef::At(FVector(10, 10, 5)), FBFMeshBuilderVertexRef::At(FVector(0, 10, 5)));
			FBFMeshDescription Mesh;
			std::vector<FBFShapeMeshEntry> Entries;
			Builder.BuildSectionsParallel(Mesh, &Entries);
			ASSERT_EQ(Mesh.NumTriangles(), 2 + Corners - 2) << Corners;
			ASSERT_EQ(Entries.size(), 2u);
			EXPECT_EQ(Entries[0].Kind, FBFShapeMeshEntry::EKind::Edge);
			EXPECT_EQ(Entries[0].Triangles.size(), 2u);
			EXPECT_EQ(Entries[1].Kind, FBFShapeMeshEntry::EKind::Face);
			int32 Tag = 0;
			EXPECT_TRUE(Entries[1].Section.GetAttribute(1, Tag));
			EXPECT_EQ(Tag, Corners);
			double Area = 0.0;
			for (const FTriangle& Triangle : Entries[1].Triangles)
			{
				Area += TriangleArea(Mesh, Triangle);
			}
			const double Expected = 0.5 * Corners * 100.0 * 100.0 * std::sin(2.0 * 3.14159265358979323846 / Corners);
			EXPECT_NEAR(Area, Expected, 1e-3 * Expected) << Corners;
			EXPECT_EQ(Mesh.TriangleIndices[0], Mesh.TriangleIndices[1]);
			EXPECT_EQ(Mesh.TriangleIndices[0], Mesh.TriangleIndices[2]);
		}
	}

	TEST(ShapeMeshBuilder, ReverseWindingFlipsTheDescriptionNotTheEntries)
	{
		FBFShapeMeshBuilder Builder;
		Builder.AddQuad(FBFMeshBuilderVertexRef::At(FVector(0, 0, 0)), FBFMeshBuilderVertexRef::At(FVector(1, 0, 0)),
			FBFMeshBuilderVertexRef::At(FVector(1, 1, 0)), FBFMeshBuilderVertexRef::At(FVector(0, 1, 0)));
		Builder.AddPolygon({{5, 5}, {6, 5}, {6, 6}});
		FBFMeshDescription Plain;
		FBFMeshDescription Reversed;
		Reversed.bReverseWinding = true;
		std::vector<FBFShapeMeshEntry> PlainEntries;
		std::vector<FBFShapeMeshEntry> ReversedEntries;
		Builder.BuildSectionsParallel(Plain, &PlainEntries);
		Builder.BuildSectionsParallel(Reversed, &ReversedEntries);
		ASSERT_EQ(Plain.NumTriangles(), Reversed.NumTriangles());
		for (int32 Index = 0; Index < Plain.NumTriangles(); ++Index)
		{
			const FTriangle& P = Plain.TriangleIndices[0][Index];
			EXPECT_EQ(Reversed.TriangleIndices[0][Index], (FTriangle{P[2], P[1], P[0]}));
		}
		EXPECT_EQ(Plain.TriangleIndices[0][0], (FTriangle{0, 1, 2}));
		EXPECT_EQ(Plain.TriangleIndices[0][1], (FTriangle{2, 3, 0}));
		for (size_t Entry = 0; Entry < PlainEntries.size(); ++Entry)
		{
			EXPECT_EQ(PlainEntries[Entry].Triangles, ReversedEntries[Entry].Triangles);
		}
	}

	TEST(ShapeMeshBuilder, NewGroupsStartAfterTheLargestExistingGroup)
	{
		FBFShapeMeshBuilder Builder;
		Builder.AddPolygon({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
		FBFMeshDescription Mesh;
		Builder.BuildSectionsParallel(Mesh);
		EXPECT_EQ(Mesh.TriangleGroups, (std::vector<int32>{0, 1}));
		EXPECT_EQ(Mesh.NumVertices(), 4);
		Builder.BuildSectionsParallel(Mesh);
		EXPECT_EQ(Mesh.TriangleGroups, (std::vector<int32>{0, 1, 2, 3})) << "no new triangle joins group 1";
		EXPECT_EQ(Mesh.NumVertices(), 8);
		EXPECT_EQ(Mesh.TriangleIndices[0][2][0] >= 4, true) << "vertex ids shifted past the existing vertices";
		EXPECT_EQ(Mesh.VertexValues.size(), 8u);
		EXPECT_EQ(Mesh.ElementValues2.size(), 8u);
		EXPECT_EQ(Mesh.ElementValues3.size(), 8u);
	}

	TEST(ShapeMeshBuilder, AddQuadToPlacesTheCornersByEdgeKind)
	{
		const struct
		{
			int32 Kind;
			std::array<int32, 4> Corners; // -1 for P, -2 for Q, 0 for i0, 1 for i1
		} Cases[] = {
			{0, {-1, -2, 1, 0}},
			{1, {0, -2, -1, 1}},
			{2, {1, 0, -2, -1}},
			{3, {-1, 1, 0, -2}},
			{7, {-1, -2, 0, 1}},
		};
		for (const auto& Case : Cases)
		{
			FBFShapeMeshBuilder Builder;
			const int32 I0 = Builder.GetOrAddVertex(FBFMeshBuilderVertexRef::At(FVector(0, 0, 0)));
			const int32 I1 = Builder.GetOrAddVertex(FBFMeshBuilderVertexRef::At(FVector(10, 0, 0)));
			const FBFMeshBuilderEdge Edge{&Builder, I0, I1, Case.Kind};
			const FBFShapeMeshQuadHandle Quad =
				Edge.AddQuadTo(FBFMeshBuilderVertexRef::At(FVector(0, 0, 5)), FBFMeshBuilderVertexRef::At(FVector(10, 0, 5)));
			const FVector Positions[4] = {FVector(0, 0, 0), FVector(10, 0, 0), FVector(0, 0, 5), FVector(10, 0, 5)};
			for (int32 Corner = 0; Corner < 4; ++Corner)
			{
				const int32 Named = Case.Corners[Corner];
				const FVector& Expected = Named == -1 ? Positions[2] : Named == -2 ? Positions[3] : Positions[Named];
				EXPECT_EQ(Builder.GetVertices()[Quad->GetCorner(Corner)], Expected) << "kind " << Case.Kind << " corner " << Corner;
			}
		}
	}

	TEST(ShapeMeshBuilder, ExtrudeAndMakeQuad)
	{
		FBFShapeMeshBuilder Builder;
		const FBFShapeMeshQuadHandle Base = Builder.AddQuadFromSegment(
			FBFMeshBuilderVertexRef::At(FVector(0, 0, 0)), FBFMeshBuilderVertexRef::At(FVector(10, 0, 0)), FVector(0, 0, 3));
		EXPECT_EQ(Builder.GetVertices()[Base->GetCorner(0)], FVector(10, 0, 3));
		EXPECT_EQ(Builder.GetVertices()[Base->GetCorner(1)], FVector(0, 0, 3));
		const FBFMeshBuilderEdge Top = Base->GetEdge(0);
		const FBFShapeMeshQuadHandle Up = Top.Extrude(FVector(0, 1, 0), /*bNoWeld=*/false, 2.0f);
		EXPECT_EQ(Builder.GetVertices()[Up->GetCorner(0)], FVector(10, 2, 3));
		const size_t Before = Builder.GetVertices().size();
		const FBFMeshBuilderEdge Split = Top.MakeQuad();
		EXPECT_EQ(Builder.GetVertices().size(), Before + 2) << "new vertices along the edge";
		EXPECT_EQ(Split.Kind, 0);
		EXPECT_EQ(Builder.GetVertices()[Split.StartVertex], Builder.GetVertices()[Top.StartVertex]);
		EXPECT_NE(Split.StartVertex, Top.StartVertex);
		EXPECT_EQ(&Base->GetEdge(5), &Base->GetEdge(2));
	}

	TEST(ShapeMeshBuilder, TheSameOutputInSequenceAndInParallel)
	{
		auto Build = [] {
			FBFShapeMeshBuilder Builder;
			for (int32 Index = 0; Index < 40; ++Index)
			{
				const double X = Index * 20.0;
				Builder.AddPolygon({{X, 0}, {X + 10, 0}, {X + 12, 6}, {X + 5, 11}, {X - 2, 6}});
			}
			FBFMeshDescription Mesh;
			std::vector<FBFShapeMeshEntry> Entries;
			Builder.BuildSectionsParallel(Mesh, &Entries);
			return std::pair{Mesh.TriangleIndices[0], Mesh.TriangleGroups};
		};
		IConsoleVariable* Sequential = IConsoleManager::Get().FindConsoleVariable("bf.Debug.RunParallelForInSequence");
		ASSERT_NE(Sequential, nullptr);
		ASSERT_TRUE(Sequential->Set(true, ECVF_SetByConsole));
		const auto InSequence = Build();
		ASSERT_TRUE(Sequential->Set(false, ECVF_SetByConsole));
		const auto InParallel = Build();
		EXPECT_EQ(InSequence, InParallel);
	}

} // namespace
