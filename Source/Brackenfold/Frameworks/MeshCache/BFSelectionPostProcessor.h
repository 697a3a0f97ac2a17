// TBFSelectionPostProcessor: the post-processor of section-keyed meshes (the interior walls): every
// keyed piece gets the selection id of (owner, the piece's two node ids).
#pragma once

#include "Platform/Object/Pointers/WeakObjectPtr.h"
#include "Source/Brackenfold/Frameworks/MeshCache/BFMeshSelectionIds.h"
#include "Source/Brackenfold/Frameworks/MeshCache/BFMeshSelectionSections.h"

#include <optional>

class FDynamicMesh3;

template <typename OwnerType> class TBFSelectionPostProcessor
{
public:
	TWeakObjectPtr<OwnerType> Level;

	template <typename GeneratorType> void PostProcess(FDynamicMesh3& Mesh, const GeneratorType& Generator) const
	{
		const OwnerType* Owner = Level.Get();
		if (Owner != nullptr && Generator.Sections)
		{
			PostProcess(Mesh, Owner, *Generator.Sections, std::nullopt);
		}
	}

	// The shared writer: edge sections with Extra, face sections without.
	static void PostProcess(
		FDynamicMesh3& Mesh, const OwnerType* Owner, const FBFMeshSelectionSections& Sections, const std::optional<FGuid>& Extra)
	{
		BFMeshSelectionIds::WriteSectionIds(Mesh, Owner, Sections, Extra);
	}
};
