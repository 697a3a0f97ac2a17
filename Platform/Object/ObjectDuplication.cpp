/*
 * Copies an object together with the objects inside it. The sources are listed outers first, then
 * one pass constructs or adopts a copy for each and records the pair in a map. A second pass
 * copies property values and redirects references from sources to copies; it must wait until all
 * copies exist, because an object may refer to one later in the list. References to objects not in
 * the map stay as they are.
 */
#include "Platform/Object/ObjectDuplication.h"

#include "Platform/Object/GC/ReferenceCollector.h"
#include "Platform/Object/ObjectGlobals.h"
#include "Platform/Object/ObjectHash.h"
#include "Platform/Object/Package.h"
#include "Platform/Object/Pointers/WeakObjectPtr.h"
#include "Platform/Object/Properties/Property.h"

#include <unordered_set>
#include <utility>
#include <vector>

namespace
{
	constexpr EObjectFlags NotCopiedObjectFlags = RF_DuplicateTransient | RF_NonPIEDuplicateTransient;
	// Properties with one of these flags keep the value the copy's constructor gave them.
	constexpr uint64 NotCopiedPropertyFlags = CPF_Transient | CPF_DuplicateTransient | CPF_NonPIEDuplicateTransient;
	constexpr EObjectFlags CopiedObjectFlags = RF_Public | RF_Standalone | RF_Transactional | RF_Transient
		| RF_DefaultSubObject | RF_TextExportTransient;

	bool IsCopied(const UObject* Object)
	{
		return !Object->HasAnyFlags(NotCopiedObjectFlags) && !Object->IsGarbage() && !Object->IsUnreachable();
	}

	// The source tree, root first, then breadth first in each outer's order.
	std::vector<UObject*> GatherSources(UObject* Root)
	{
		std::vector<UObject*> Sources{Root};
		std::vector<UObject*> Inners;
		// The list grows while it is walked, so the loop uses an index and reads the size again
		// each time; push_back would invalidate iterators.
		for (std::size_t Index = 0; Index < Sources.size(); ++Index)
		{
			Inners.clear();
			FUObjectHashTables::Get().AppendInners(Sources[Index], Inners);
			for (UObject* Inner : Inners)
			{
				// Leaving out an inner leaves out everything below it, since its own inners are
				// never gathered.
				if (IsCopied(Inner))
				{
					Sources.push_back(Inner);
				}
			}
		}
		return Sources;
	}

	// Keeps a reference to the map, which must outlive the collector.
	class FRemapCollector final : public FReferenceCollector
	{
	public:
		explicit FRemapCollector(const TMap<UObject*, UObject*>& InMap)
			: Map(InMap)
		{
		}

		void HandleObjectReference(UObject*& Object, const UObject*, const FProperty*) override
		{
			if (UObject* const* Copy = Map.Find(Object))
			{
				Object = *Copy;
				NoteModified();
			}
		}
		void HandleStableReference(const UObject*, const UObject*) override {}
		bool WantsWeakReferences() const override { return true; }
		void HandleWeakReference(FWeakObjectPtr& Weak, const UObject*, const FProperty*) override
		{
			if (UObject* Source = Weak.Get(true))
			{
				if (UObject* const* Copy = Map.Find(Source))
				{
					Weak = *Copy;
					NoteModified();
				}
			}
		}

	private:
		const TMap<UObject*, UObject*>& Map;
	};

	// Dest must have the class of Source, because each property is applied to both containers. The
	// loop climbs the bases since GetOwnProperties covers a single level.
	void CopyProperties(UObject* Dest, const UObject* Source)
	{
		for (const UStruct* Struct = Source->GetClass(); Struct; Struct = Struct->GetSuperStruct())
		{
			for (const FProperty* Property : Struct->GetOwnProperties())
			{
				if (!Property->HasAnyPropertyFlags(NotCopiedPropertyFlags))
				{
					Property->CopyCompleteValue_InContainer(Dest, Source);
				}
			}
		}
	}
}

UObject* StaticDuplicateObjectEx(FObjectDuplicationParameters& Parameters)
{
	UObject* Root = Parameters.SourceObject;
	if (Root == nullptr || !BF_ENSURE_MSGF(IsCopied(Root), "Cannot duplicate %s", Root->GetPathName().c_str()))
	{
		return nullptr;
	}
	UObject* DestOuter = Parameters.DestOuter ? Parameters.DestOuter : GetTransientPackage();
	// DestOuter inside the source tree would make the copy part of what is being copied.
	if (!BF_ENSURE_MSGF(DestOuter != Root && !DestOuter->IsIn(Root), "Cannot duplicate %s into itself", Root->GetPathName().c_str()))
	{
		return nullptr;
	}

	const std::vector<UObject*> Sources = GatherSources(Root);
	TMap<UObject*, UObject*> Map = Parameters.DuplicationSeed;
	Map.Reserve(static_cast<int32>(Sources.size()));
	std::vector<std::pair<UObject*, UObject*>> Created;
	Created.reserve(Sources.size());
	FUObjectHashTables& Tables = FUObjectHashTables::Get();
	std::unordered_set<UObject*> Claimed;

	for (UObject* Source : Sources)
	{
		// A seeded source is neither constructed nor filled here, but references to it are still
		// redirected to its seeded partner.
		if (Map.Contains(Source))
		{
			continue;
		}
		UObject* CopyOuter = Source == Root ? DestOuter : Map.FindRef(Source->GetOuter());
		// The outer has no copy, for instance because its construction returned null, so its
		// inners are skipped too.
		if (CopyOuter == nullptr)
		{
			continue;
		}
		FName Name = Source->GetFName();
		if (Source == Root)
		{
			Name = Parameters.DestName.IsNone() ? Name : Parameters.DestName;
		}
		UObject* Existing = Tables.FindObjectFast(CopyOuter, Name);
		// Claimed lets an existing subobject stand in for one source only; a second source that
		// finds it goes on to get a new name.
		if (Existing && Source != Root && Existing->GetClass() == Source->GetClass() && Existing->IsDefaultSubobject()
			&& Claimed.insert(Existing).second)
		{
			// The copy's constructor already made this subobject.
			Map.Add(Source, Existing);
			Created.emplace_back(Source, Existing);
			continue;
		}
		if (Existing)
		{
			// A taken name does not fail the duplication, even when the caller chose it: the copy
			// gets another one.
			Name = MakeUniqueObjectName(CopyOuter, Source->GetClass(), Source == Root ? NAME_None : Name);
		}
		FStaticConstructObjectParameters Params(Source->GetClass());
		Params.Outer = CopyOuter;
		Params.Name = Name;
		// FlagMask can only remove flags. RF_ArchetypeObject, for example, is outside
		// CopiedObjectFlags and so is not carried over from the source.
		Params.SetFlags = Source->GetFlags() & Parameters.FlagMask & CopiedObjectFlags;
		UObject* Copy = StaticConstructObject_Internal(Params);
		if (Copy == nullptr)
		{
			continue;
		}
		Map.Add(Source, Copy);
		Created.emplace_back(Source, Copy);
	}

	FRemapCollector Remap(Map);
	for (const auto& [Source, Copy] : Created)
	{
		// The order matters: copying brings in the source's pointers, and the remap then turns
		// them into pointers to copies. This also restores a reference to an adopted subobject
		// that the copying overwrote.
		CopyProperties(Copy, Source);
		Copy->GetClass()->CollectStructReferences(Copy, Remap, Copy);
	}
	for (const auto& [Source, Copy] : Created)
	{
		// Has its own loop so that the hook sees every copy filled in, not just the earlier ones.
		Copy->PostDuplicate(false);
	}
	if (Parameters.CreatedObjects)
	{
		for (const auto& [Source, Copy] : Created)
		{
			// Reports the pairs made or adopted by this call; seeded pairs are not added.
			Parameters.CreatedObjects->Add(Source, Copy);
		}
	}
	return Map.FindRef(Root);
}

UObject* StaticDuplicateObject(const UObject* SourceObject, UObject* DestOuter, FName DestName, EObjectFlags FlagMask)
{
	if (SourceObject == nullptr)
	{
		return nullptr;
	}
	FObjectDuplicationParameters Parameters(const_cast<UObject*>(SourceObject), DestOuter);
	Parameters.DestName = DestName;
	Parameters.FlagMask = FlagMask;
	return StaticDuplicateObjectEx(Parameters);
}
