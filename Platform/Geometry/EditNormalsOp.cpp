#include "Platform/Geometry/EditNormalsOp.h"

#include "Platform/Geometry/DynamicMesh3.h"
#include "Platform/Geometry/ProgressCancel.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>
#include <limits>
#include <numeric>
#include <utility>
#include <vector>

namespace
{
	using FEdgeKey = std::pair<int32, int32>;

	FEdgeKey EdgeKey(int32 A, int32 B) { return A < B ? FEdgeKey(A, B) : FEdgeKey(B, A); }

	// The triangles on each undirected edge, in triangle order: one flat list sorted by edge, so a
	// mesh costs a single allocation however many edges it has.
	class FEdgeTriangles
	{
	public:
		explicit FEdgeTriangles(const FDynamicMesh3& Mesh)
		{
			Entries.reserve(3 * static_cast<size_t>(Mesh.TriangleCount()));
			for (int32 Triangle = 0; Triangle < Mesh.TriangleCount(); ++Triangle)
			{
				const FIndex3i& T = Mesh.GetTriangle(Triangle);
				for (int32 Corner = 0; Corner < 3; ++Corner)
				{
					Entries.push_back({EdgeKey(T[Corner], T[(Corner + 1) % 3]), Triangle});
				}
			}
			std::sort(Entries.begin(), Entries.end());
		}

		template <typename VisitType> void ForEach(int32 A, int32 B, VisitType&& Visit) const
		{
			const FEdgeKey Key = EdgeKey(A, B);
			auto It = std::lower_bound(Entries.begin(), Entries.end(), std::make_pair(Key, std::numeric_limits<int32>::min()));
			for (; It != Entries.end() && It->first == Key; ++It)
			{
				Visit(It->second);
			}
		}

	private:
		std::vector<std::pair<FEdgeKey, int32>> Entries;
	};

	// The triangles around each vertex, in triangle order, as one flat list with offsets.
	class FVertexTriangles
	{
	public:
		explicit FVertexTriangles(const FDynamicMesh3& Mesh)
			: Offsets(Mesh.VertexCount() + 1, 0)
		{
			const auto ForEachCorner = [&Mesh](auto&& Visit) {
				for (int32 Triangle = 0; Triangle < Mesh.TriangleCount(); ++Triangle)
				{
					const FIndex3i& T = Mesh.GetTriangle(Triangle);
					for (int32 Corner = 0; Corner < 3; ++Corner)
					{
						// A vertex named twice by one triangle lists it once.
						if ((Corner < 1 || T[Corner] != T[0]) && (Corner < 2 || T[Corner] != T[1]))
						{
							Visit(T[Corner], Triangle);
						}
					}
				}
			};
			ForEachCorner([this](int32 Vertex, int32) { ++Offsets[Vertex + 1]; });
			for (size_t Vertex = 1; Vertex < Offsets.size(); ++Vertex)
			{
				Offsets[Vertex] += Offsets[Vertex - 1];
			}
			Triangles.resize(Offsets.back());
			std::vector<int32> Next(Offsets.begin(), Offsets.end() - 1);
			ForEachCorner([this, &Next](int32 Vertex, int32 Triangle) { Triangles[Next[Vertex]++] = Triangle; });
		}

		const int32* begin(int32 Vertex) const { return Triangles.data() + Offsets[Vertex]; }
		int32 Num(int32 Vertex) const { return Offsets[Vertex + 1] - Offsets[Vertex]; }

	private:
		std::vector<int32> Offsets;
		std::vector<int32> Triangles;
	};

	// Whether the triangle runs from A to B along one of its edges.
	bool RunsFromTo(const FIndex3i& T, int32 A, int32 B)
	{
		for (int32 Corner = 0; Corner < 3; ++Corner)
		{
			if (T[Corner] == A && T[(Corner + 1) % 3] == B)
			{
				return true;
			}
		}
		return false;
	}

	// Six times the signed volume under the triangle, positive for a triangle facing away from the origin.
	double SignedVolumeTerm(const FDynamicMesh3& Mesh, int32 Triangle)
	{
		const FIndex3i& T = Mesh.GetTriangle(Triangle);
		const FVector& A = Mesh.GetVertex(T.A);
		return A | ((Mesh.GetVertex(T.C) - A) ^ (Mesh.GetVertex(T.B) - A));
	}

	// Whether the piece, with its walk's turns applied, should be turned over as a whole: when it
	// encloses a volume it must face out of it; a flat or open piece without one keeps the
	// orientation of the greater area (the first triangle's on a tie).
	bool ShouldInvertPiece(const FDynamicMesh3& Mesh, const std::vector<int32>& Piece, const std::vector<int8>& Flip)
	{
		double Volume = 0.0;
		double FlippedArea = 0.0;
		double KeptArea = 0.0;
		FBox Bounds;
		for (const int32 Triangle : Piece)
		{
			Volume += Flip[Triangle] ? -SignedVolumeTerm(Mesh, Triangle) : SignedVolumeTerm(Mesh, Triangle);
			(Flip[Triangle] ? FlippedArea : KeptArea) += Mesh.GetTriArea(Triangle);
			const FIndex3i& T = Mesh.GetTriangle(Triangle);
			for (int32 Corner = 0; Corner < 3; ++Corner)
			{
				Bounds += Mesh.GetVertex(T[Corner]);
			}
		}
		const FVector Extent = Bounds.Max - Bounds.Min;
		const double Size = std::max({Extent.X, Extent.Y, Extent.Z});
		if (std::abs(Volume) > 1e-6 * Size * Size * Size)
		{
			return Volume < 0.0;
		}
		return FlippedArea > KeptArea;
	}

	// Walks each piece connected by edges from its lowest triangle and turns every neighbour that
	// runs along a shared edge in the same direction; then turns the whole piece over when
	// ShouldInvertPiece says so.
	void FixInconsistentOrientation(FDynamicMesh3& Mesh)
	{
		const int32 Count = Mesh.TriangleCount();
		const FEdgeTriangles Edges(Mesh);
		std::vector<int8> Flip(Count, -1);
		for (int32 Seed = 0; Seed < Count; ++Seed)
		{
			if (Flip[Seed] >= 0)
			{
				continue;
			}
			std::vector<int32> Piece;
			std::deque<int32> Open{Seed};
			Flip[Seed] = 0;
			while (!Open.empty())
			{
				const int32 Triangle = Open.front();
				Open.pop_front();
				Piece.push_back(Triangle);
				const FIndex3i& T = Mesh.GetTriangle(Triangle);
				for (int32 Corner = 0; Corner < 3; ++Corner)
				{
					// The direction this triangle runs along the edge once its own turn is applied.
					const int32 From = Flip[Triangle] ? T[(Corner + 1) % 3] : T[Corner];
					const int32 To = Flip[Triangle] ? T[Corner] : T[(Corner + 1) % 3];
					Edges.ForEach(From, To, [&](int32 Neighbour) {
						if (Flip[Neighbour] < 0)
						{
							Flip[Neighbour] = RunsFromTo(Mesh.GetTriangle(Neighbour), From, To) ? 1 : 0;
							Open.push_back(Neighbour);
						}
					});
				}
			}
			const bool bInvertPiece = ShouldInvertPiece(Mesh, Piece, Flip);
			for (const int32 Triangle : Piece)
			{
				if ((Flip[Triangle] != 0) != bInvertPiece)
				{
					Mesh.ReverseTriOrientation(Triangle);
				}
			}
		}
	}

	double CornerWeight(const FDynamicMesh3& Mesh, int32 Triangle, int32 Corner, ENormalCalculationMethod Method)
	{
		switch (Method)
		{
		case ENormalCalculationMethod::AreaWeighted:
			return Mesh.GetTriArea(Triangle);
		case ENormalCalculationMethod::AngleWeighted:
			return Mesh.GetTriInternalAngle(Triangle, Corner);
		case ENormalCalculationMethod::AreaAngleWeighting:
		default:
			return Mesh.GetTriArea(Triangle) * Mesh.GetTriInternalAngle(Triangle, Corner);
		}
	}

	// Disjoint sets over the first Count indices; Reset reuses the storage.
	struct FUnionFind
	{
		std::vector<int32> Parent;
		void Reset(int32 Count)
		{
			Parent.resize(Count);
			std::iota(Parent.begin(), Parent.end(), 0);
		}
		int32 Find(int32 Index)
		{
			while (Parent[Index] != Index)
			{
				Parent[Index] = Parent[Parent[Index]];
				Index = Parent[Index];
			}
			return Index;
		}
		// The lower index becomes the root, so roots are each set's first member.
		void Join(int32 A, int32 B)
		{
			A = Find(A);
			B = Find(B);
			if (A != B)
			{
				Parent[std::max(A, B)] = std::min(A, B);
			}
		}
	};

	// New elements at every vertex: the triangles around it fall into fans that the predicate keeps
	// together across the edges they share there; one element per fan, in vertex order and, within
	// a vertex, in the order of each fan's first triangle.
	template <typename ShareType> void BuildTopology(FDynamicMesh3& Mesh, ShareType&& bShare)
	{
		FDynamicMeshNormalOverlay& Normals = *Mesh.Attributes()->PrimaryNormals();
		Normals.ClearElements();
		const FVertexTriangles VertexTriangles(Mesh);
		std::vector<FIndex3i> Elements(Mesh.TriangleCount(), FIndex3i(-1, -1, -1));
		FUnionFind Fans;
		std::vector<int32> FanElement;
		for (int32 Vertex = 0; Vertex < Mesh.VertexCount(); ++Vertex)
		{
			const int32* Around = VertexTriangles.begin(Vertex);
			const int32 Count = VertexTriangles.Num(Vertex);
			Fans.Reset(Count);
			for (int32 I = 0; I < Count; ++I)
			{
				for (int32 J = I + 1; J < Count; ++J)
				{
					const FIndex3i& A = Mesh.GetTriangle(Around[I]);
					const FIndex3i& B = Mesh.GetTriangle(Around[J]);
					bool bShareEdge = false;
					for (int32 Corner = 0; Corner < 3 && !bShareEdge; ++Corner)
					{
						bShareEdge = A[Corner] != Vertex && B.Contains(A[Corner]);
					}
					if (bShareEdge && bShare(Around[I], Around[J]))
					{
						Fans.Join(I, J);
					}
				}
			}
			FanElement.assign(Count, -1);
			for (int32 I = 0; I < Count; ++I)
			{
				const int32 Root = Fans.Find(I);
				if (FanElement[Root] < 0)
				{
					FanElement[Root] = Normals.AppendElement(FVector3f(0.0f, 0.0f, 1.0f), Vertex);
				}
				const FIndex3i& T = Mesh.GetTriangle(Around[I]);
				for (int32 Corner = 0; Corner < 3; ++Corner)
				{
					if (T[Corner] == Vertex)
					{
						Elements[Around[I]][Corner] = FanElement[Root];
					}
				}
			}
		}
		for (int32 Triangle = 0; Triangle < Mesh.TriangleCount(); ++Triangle)
		{
			Normals.SetTriangle(Triangle, Elements[Triangle]);
		}
	}

	// One element per vertex for triangles that have none yet.
	void FillMissingElements(FDynamicMesh3& Mesh)
	{
		FDynamicMeshNormalOverlay& Normals = *Mesh.Attributes()->PrimaryNormals();
		std::vector<int32> VertexElement(Mesh.VertexCount(), -1);
		for (int32 Triangle = 0; Triangle < Mesh.TriangleCount(); ++Triangle)
		{
			FIndex3i Elements = Normals.GetTriangle(Triangle);
			if (Elements.A >= 0 && Elements.B >= 0 && Elements.C >= 0)
			{
				continue;
			}
			const FIndex3i& T = Mesh.GetTriangle(Triangle);
			for (int32 Corner = 0; Corner < 3; ++Corner)
			{
				if (VertexElement[T[Corner]] < 0)
				{
					VertexElement[T[Corner]] = Normals.AppendElement(FVector3f(0.0f, 0.0f, 1.0f), T[Corner]);
				}
				Elements[Corner] = VertexElement[T[Corner]];
			}
			Normals.SetTriangle(Triangle, Elements);
		}
	}

	// Each element the normalised weighted sum of its corners' face normals; an element whose sum
	// vanishes (triangles without area only) points up.
	void ComputeElementNormals(FDynamicMesh3& Mesh, const std::vector<FVector>& FaceNormals, ENormalCalculationMethod Method)
	{
		FDynamicMeshNormalOverlay& Normals = *Mesh.Attributes()->PrimaryNormals();
		std::vector<FVector> Sums(Normals.ElementCount(), FVector(0.0, 0.0, 0.0));
		for (int32 Triangle = 0; Triangle < Mesh.TriangleCount(); ++Triangle)
		{
			const FIndex3i Elements = Normals.GetTriangle(Triangle);
			for (int32 Corner = 0; Corner < 3; ++Corner)
			{
				Sums[Elements[Corner]] += FaceNormals[Triangle] * CornerWeight(Mesh, Triangle, Corner, Method);
			}
		}
		for (int32 Element = 0; Element < Normals.ElementCount(); ++Element)
		{
			const double Length = Sums[Element].Size();
			Normals.SetElement(Element, Length > 0.0 ? FVector3f(Sums[Element] / Length) : FVector3f(0.0f, 0.0f, 1.0f));
		}
	}

	// Corners whose face normal lies further than the threshold from their element's normal get
	// elements of their own with the face normal.
	void SplitSharpCorners(FDynamicMesh3& Mesh, const std::vector<FVector>& FaceNormals, double CosThreshold)
	{
		FDynamicMeshNormalOverlay& Normals = *Mesh.Attributes()->PrimaryNormals();
		for (int32 Triangle = 0; Triangle < Mesh.TriangleCount(); ++Triangle)
		{
			if (FaceNormals[Triangle].SizeSquared() == 0.0)
			{
				continue;
			}
			FIndex3i Elements = Normals.GetTriangle(Triangle);
			bool bChanged = false;
			for (int32 Corner = 0; Corner < 3; ++Corner)
			{
				const FVector ElementNormal(Normals.GetElement(Elements[Corner]));
				if ((ElementNormal | FaceNormals[Triangle]) < CosThreshold)
				{
					Elements[Corner] = Normals.AppendElement(FVector3f(FaceNormals[Triangle]), Mesh.GetTriangle(Triangle)[Corner]);
					bChanged = true;
				}
			}
			if (bChanged)
			{
				Normals.SetTriangle(Triangle, Elements);
			}
		}
	}
}

void FEditNormalsOp::CalculateResult(FProgressCancel* Progress)
{
	ResultMesh.reset();
	if (!OriginalMesh)
	{
		return;
	}
	auto Mesh = std::make_unique<FDynamicMesh3>(*OriginalMesh);
	Mesh->EnableAttributes();
	if (bFixInconsistentNormals)
	{
		FixInconsistentOrientation(*Mesh);
	}
	if (bInvertNormals)
	{
		for (int32 Triangle = 0; Triangle < Mesh->TriangleCount(); ++Triangle)
		{
			Mesh->ReverseTriOrientation(Triangle);
		}
	}
	if (Progress != nullptr && Progress->Cancelled())
	{
		return;
	}

	std::vector<FVector> FaceNormals(Mesh->TriangleCount());
	for (int32 Triangle = 0; Triangle < Mesh->TriangleCount(); ++Triangle)
	{
		FaceNormals[Triangle] = Mesh->GetTriNormal(Triangle);
	}
	const double CosThreshold = std::cos(double(NormalSplitThreshold) * 3.14159265358979323846 / 180.0);
	const bool bNewTopology = SplitNormalMethod != ESplitNormalMethod::UseExistingTopology;
	switch (SplitNormalMethod)
	{
	case ESplitNormalMethod::FaceNormalThreshold:
		// Triangles without area join no fan.
		BuildTopology(*Mesh, [&FaceNormals, CosThreshold](int32 A, int32 B) {
			return FaceNormals[A].SizeSquared() > 0.0 && FaceNormals[B].SizeSquared() > 0.0
				&& (FaceNormals[A] | FaceNormals[B]) >= CosThreshold;
		});
		break;
	case ESplitNormalMethod::FaceGroupID:
		BuildTopology(*Mesh, [&Mesh](int32 A, int32 B) { return Mesh->GetTriangleGroup(A) == Mesh->GetTriangleGroup(B); });
		break;
	case ESplitNormalMethod::PerTriangle:
		BuildTopology(*Mesh, [](int32, int32) { return false; });
		break;
	case ESplitNormalMethod::PerVertex:
		BuildTopology(*Mesh, [](int32, int32) { return true; });
		break;
	case ESplitNormalMethod::UseExistingTopology:
		FillMissingElements(*Mesh);
		break;
	}
	if (bRecomputeNormals || bNewTopology)
	{
		ComputeElementNormals(*Mesh, FaceNormals, NormalCalculationMethod);
		if (bAllowSharpVertices)
		{
			SplitSharpCorners(*Mesh, FaceNormals, CosThreshold);
		}
	}
	Mesh->UpdateChangeStamp();
	if (Progress != nullptr && Progress->Cancelled())
	{
		return;
	}
	ResultMesh = std::move(Mesh);
}
