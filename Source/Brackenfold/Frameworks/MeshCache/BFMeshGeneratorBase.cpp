#include "Source/Brackenfold/Frameworks/MeshCache/BFMeshGeneratorBase.h"

#include "Platform/Geometry/DynamicMesh3.h"
#include "Platform/Geometry/EditNormalsOp.h"
#include "Platform/Geometry/ProgressCancel.h"
#include "Source/Brackenfold/Utils/Mesh/BFShapeMeshBuilder.h"
#include "Source/Brackenfold/Utils/Mesh/BFShapeMeshEntry.h"

#include <utility>

namespace
{
	FIndex3i ToIndex(const FBFMeshDescription::FTriangle& Triangle) { return FIndex3i(Triangle[0], Triangle[1], Triangle[2]); }

	// Each element sits on the vertex of the first corner that names it; an element no corner
	// names sits on the vertex of its own index.
	std::vector<int32> ElementParents(const std::vector<FBFMeshDescription::FTriangle>& Elements,
		const std::vector<FBFMeshDescription::FTriangle>& Vertices, size_t ElementCount)
	{
		std::vector<int32> Parents(ElementCount, -1);
		for (size_t Triangle = 0; Triangle < Elements.size(); ++Triangle)
		{
			for (int32 Corner = 0; Corner < 3; ++Corner)
			{
				const int32 Element = Elements[Triangle][Corner];
				if (Element >= 0 && static_cast<size_t>(Element) < ElementCount && Parents[Element] < 0)
				{
					Parents[Element] = Vertices[Triangle][Corner];
				}
			}
		}
		for (size_t Element = 0; Element < ElementCount; ++Element)
		{
			Parents[Element] = Parents[Element] < 0 ? static_cast<int32>(Element) : Parents[Element];
		}
		return Parents;
	}

	template <typename OverlayType, typename ValueType>
	void FillOverlay(OverlayType& Overlay, const std::vector<ValueType>& Values, const std::vector<FBFMeshDescription::FTriangle>& Elements,
		const std::vector<FBFMeshDescription::FTriangle>& Vertices)
	{
		const std::vector<int32> Parents = ElementParents(Elements, Vertices, Values.size());
		for (size_t Element = 0; Element < Values.size(); ++Element)
		{
			Overlay.AppendElement(Values[Element], Parents[Element]);
		}
		for (size_t Triangle = 0; Triangle < Elements.size(); ++Triangle)
		{
			Overlay.SetTriangle(static_cast<int32>(Triangle), ToIndex(Elements[Triangle]));
		}
	}

	FDynamicMesh3 MeshFromBuffers(const FBFMeshDescription& Buffers)
	{
		FDynamicMesh3 Mesh;
		for (const FVector& Position : Buffers.Positions)
		{
			Mesh.AppendVertex(Position);
		}
		if (!Buffers.VertexValues.empty())
		{
			Mesh.EnableVertexColors(FVector3f(0.0f, 0.0f, 0.0f));
			for (int32 Vertex = 0; Vertex < Mesh.VertexCount() && Vertex < static_cast<int32>(Buffers.VertexValues.size()); ++Vertex)
			{
				Mesh.SetVertexColor(Vertex, Buffers.VertexValues[Vertex]);
			}
		}
		const std::vector<FBFMeshDescription::FTriangle>& Triangles = Buffers.TriangleIndices[0];
		for (size_t Triangle = 0; Triangle < Triangles.size(); ++Triangle)
		{
			Mesh.AppendTriangle(ToIndex(Triangles[Triangle]), Buffers.TriangleGroups[Triangle] + 1);
		}
		Mesh.EnableAttributes();
		FillOverlay(*Mesh.Attributes()->PrimaryUV(), Buffers.ElementValues2, Buffers.TriangleIndices[1], Triangles);
		FillOverlay(*Mesh.Attributes()->PrimaryNormals(), Buffers.ElementValues3, Buffers.TriangleIndices[2], Triangles);
		return Mesh;
	}
}

void FBFMeshGeneratorBase::CreateMeshObject(FDynamicMesh3& OutMesh) const
{
	FEditNormalsOp Op;
	Op.SetInputMesh(std::make_shared<const FDynamicMesh3>(MeshFromBuffers(Buffers)));
	Op.bFixInconsistentNormals = true;
	Op.bInvertNormals = false;
	Op.bRecomputeNormals = true;
	Op.NormalCalculationMethod = ENormalCalculationMethod::AreaAngleWeighting;
	Op.SplitNormalMethod = ESplitNormalMethod::FaceNormalThreshold;
	Op.bAllowSharpVertices = true;
	Op.NormalSplitThreshold = 60.0f;
	FProgressCancel NeverCancel;
	Op.CalculateResult(&NeverCancel);
	if (std::unique_ptr<FDynamicMesh3> Result = Op.ExtractResult())
	{
		OutMesh = std::move(*Result);
	}
}

void FBFMeshGeneratorBase::AppendShape(const FBFShapeMeshBuilder& Builder, FBFMeshSelectionSections& Into)
{
	std::vector<FBFShapeMeshEntry> Entries;
	Builder.BuildSectionsParallel(Buffers, &Entries);
	for (const FBFShapeMeshEntry& Entry : Entries)
	{
		std::vector<FBFMeshSectionKey> Keys = FBFMeshSectionKey::ReadAll(Entry.Section);
		if (Entry.Kind == FBFShapeMeshEntry::EKind::Edge && Entry.Triangles.size() == 2)
		{
			Into.EdgeSections.push_back(FBFMeshEdgeSection{{Entry.Triangles[0], Entry.Triangles[1]}, std::move(Keys)});
		}
		else
		{
			Into.FaceSections.push_back(FBFMeshFaceSection{Entry.Triangles, std::move(Keys)});
		}
	}
}
