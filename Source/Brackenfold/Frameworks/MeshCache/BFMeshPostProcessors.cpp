// The post-processors of the boundary, cosmetic roof, deck region and space meshes.
#include "Platform/Geometry/DynamicMesh3.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/Structures/BFSpaceData.h"
#include "Source/Brackenfold/Frameworks/MeshCache/BFBoundaryMeshGenerator.h"
#include "Source/Brackenfold/Frameworks/MeshCache/BFBoundaryMeshPostProcessor.h"
#include "Source/Brackenfold/Frameworks/MeshCache/BFCosmeticRoofMeshPostProcessor.h"
#include "Source/Brackenfold/Frameworks/MeshCache/BFDeckRegionMeshGenerator.h"
#include "Source/Brackenfold/Frameworks/MeshCache/BFDeckRegionMeshPostProcessor.h"
#include "Source/Brackenfold/Frameworks/MeshCache/BFHorizontalAssemblyMeshGenerator.h"
#include "Source/Brackenfold/Frameworks/MeshCache/BFMeshSelectionIds.h"
#include "Source/Brackenfold/Frameworks/MeshCache/BFSelectionPostProcessor.h"
#include "Source/Brackenfold/Frameworks/MeshCache/BFSpaceMeshGenerator.h"
#include "Source/Brackenfold/Frameworks/MeshCache/BFSpaceMeshPostProcessor.h"
#include "Source/Brackenfold/Utils/SelectionIds/BFSelectionIdKey.h"

// Edge sections are keyed by their two node ids plus the polyline's id, face sections by the two
// node ids alone. Once the polyline is gone, Extra is empty and ids are still written, the edge
// keys then lacking that third part.
void FBFBoundaryMeshPostProcessor::PostProcess(FDynamicMesh3& Mesh, const FBFBoundaryMeshGenerator& Generator) const
{
	const UBFLevelData* Owner = Level.Get();
	if (Owner == nullptr || !Generator.Sections)
	{
		return;
	}
	const UBFBaseDataObject* Polyline = Subject.Get();
	const std::optional<FGuid> Extra = Polyline != nullptr ? std::optional<FGuid>(Polyline->GetObjectId()) : std::nullopt;
	TBFSelectionPostProcessor<UBFLevelData>::PostProcess(Mesh, Owner, *Generator.Sections, Extra);
}

// The whole roof is one piece: a key of the level alone gives a single id, and the sections only
// have to exist, since their contents are not read.
void FBFCosmeticRoofMeshPostProcessor::PostProcess(FDynamicMesh3& Mesh, const FBFHorizontalAssemblyMeshGenerator& Generator) const
{
	const UBFLevelData* Owner = Level.Get();
	if (Owner == nullptr || !Generator.Sections)
	{
		return;
	}
	const uint16 Id = BFMeshSelectionIds::GetOrAssignId(Owner, FBFSelectionIdKey(Owner, nullptr, nullptr, nullptr));
	// MaxVertexID bounds the vertex ids and is no count of them, so the range may hold gaps;
	// WriteId skips those through IsVertex.
	for (int32 Vertex = 0; Vertex < Mesh.MaxVertexID(); ++Vertex)
	{
		BFMeshSelectionIds::WriteId(Mesh, Vertex, Id);
	}
}

// With the level gone, GetOrAssignId finds no registry and gives 0, which is written like any
// other id. Edge sections are not visited and keep their colours.
void FBFDeckRegionMeshPostProcessor::PostProcess(FDynamicMesh3& Mesh, const FBFDeckRegionMeshGenerator& Generator) const
{
	const UBFLevelData* Owner = Level.Get();
	if (!Generator.Sections)
	{
		return;
	}
	const uint16 Id = BFMeshSelectionIds::GetOrAssignId(Owner, FBFSelectionIdKey(Owner, Subject.Get(), nullptr, nullptr));
	for (const FBFMeshFaceSection& Section : Generator.Sections->FaceSections)
	{
		BFMeshSelectionIds::WriteIdToFirstVertices(Mesh, Section.Triangles, Id);
	}
}

void FBFSpaceMeshPostProcessor::PostProcess(FDynamicMesh3& Mesh, const FBFSpaceMeshGenerator& Generator) const
{
	const UBFLevelData* Owner = Level.Get();
	if (!Generator.Sections)
	{
		return;
	}
	const FBFSelectionIdKey Key(Owner, Generator.Space.Get(), nullptr, nullptr);
	for (const FBFMeshFaceSection& Section : Generator.Sections->FaceSections)
	{
		// The key is only a mark here: BuildMesh gives the slab's top a default one, so the space
		// is taken from the generator instead. Without a keyed face section no id is asked for.
		if (!Section.Keys.empty())
		{
			BFMeshSelectionIds::WriteIdToFirstVertices(Mesh, Section.Triangles, BFMeshSelectionIds::GetOrAssignId(Owner, Key));
		}
	}
}
