/*
 * Answers whether an object directly holds another whose class implements the spatial interface.
 * The plain query walks the inner list each time; the kept one wraps it and reuses answers until
 * the hash tables report a new inner list revision. Buffers and answers are per thread, so no
 * locking is done here.
 */
#include "Source/Brackenfold/Data/BFMayHaveSpatialChildren.h"

#include "Platform/Object/ObjectHash.h"
#include "Platform/Object/Reflection/Class.h"
#include "Source/Brackenfold/Data/Interfaces/BFHasSpatialData.h"
#include "Source/Brackenfold/Utils/Cursor/BFKeptObjectAnswers.h"

#include <optional>
#include <vector>

namespace BFSpatialChildren
{
	// The inner list is read into a kept buffer: no allocation per object.
	bool MayHaveSpatialChildren(const UObject& Object)
	{
		thread_local std::vector<UObject*> Inners;
		Inners.clear();
		FUObjectHashTables::Get().AppendInners(&Object, Inners);
		const UClass* SpatialInterface = UBFHasSpatialData::StaticClass();
		// Remembers the last class found to lack the interface, so a run of inners of one class
		// costs one interface lookup.
		const UClass* WithoutSpatialData = nullptr;
		for (const UObject* Inner : Inners)
		{
			const UClass* Class = Inner->GetClass();
			if (Class == WithoutSpatialData)
			{
				continue;
			}
			// An inner without a class counts as a yes, keeping the answer on the inclusive side.
			if (Class == nullptr || Class->ImplementsInterface(SpatialInterface))
			{
				return true;
			}
			WithoutSpatialData = Class;
		}
		return false;
	}

	bool MayHaveSpatialChildrenKept(const UObject& Object)
	{
		struct FKept
		{
			std::optional<uint64> Revision;
			FBFKeptObjectAnswers Answers;
		};
		thread_local FKept Kept;
		const uint64 Revision = FUObjectHashTables::Get().GetInnerListRevision();
		// The revision starts out unset and so differs from any number, which makes the first call
		// clear and record it too.
		if (Kept.Revision != Revision)
		{
			Kept.Answers.Clear();
			Kept.Revision = Revision;
		}
		return Kept.Answers.FindOrCompute(&Object, [&Object] { return MayHaveSpatialChildren(Object); });
	}
}
