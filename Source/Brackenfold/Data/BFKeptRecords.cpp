/*
 * Holds the records read for each data owner and hands them out by id. Records come in through a
 * walk of a tree or straight from a snapshot's index, and both ways let through the same kinds.
 * One lock guards the table of owners and each store has its own for its records; no function here
 * holds both at once.
 */
#include "Source/Brackenfold/Data/BFKeptRecords.h"

#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/BrackenfoldCrdt/Public/Crdt/BFSchemaSnapshot.h"
#include "Source/BrackenfoldCrdt/Public/Schema/BFSchemaWalkingArchive.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypes.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace
{
	// The records whose writers take fields from their kept copy; the others are not kept.
	bool IsKeptType(const FBFSchemaObject& Record)
	{
		// A record kind whose writer starts taking kept fields has to be listed here, or FindFor
		// answers null for it.
		switch (Record.GetTypeId())
		{
		case BFSchema::polyline::StaticTypeId:
		case BFSchema::building::StaticTypeId:
		case BFSchema::level::StaticTypeId:
		case BFSchema::buildingPlacement::StaticTypeId:
		case BFSchema::sitePlacement::StaticTypeId:
			return true;
		default:
			return false;
		}
	}

	// Parts of a project that hold no kept kind of record: the walk does not enter them.
	bool HoldsNoKeptRecord(std::string_view Name)
	{
		constexpr std::string_view Parts[] = {
			"productInstances", "spaces", "deckRegions", "library", "assets", "metrics", "appState", "projectDetails"};
		// The match is on the field name the walk passes. A kept kind placed below one of these
		// names would be missed by KeepTree, while KeepSnapshot, which does not walk, would still
		// take it.
		return std::find(std::begin(Parts), std::end(Parts), Name) != std::end(Parts);
	}

	// Collects the kept kinds of record of a tree, in the order the walk meets them.
	class FRecordCollector final : public FBFSchemaWalkingArchive
	{
	public:
		void VisitObject(std::string_view Name, std::shared_ptr<FBFSchemaObject>& Value, bool bExplicitType, bool bRequireType,
			std::string_view TypeName) override
		{
			if (HoldsNoKeptRecord(Name))
			{
				return;
			}
			// The record itself is collected before the walk goes into its fields, so a parent
			// comes before its children.
			Collect(Value);
			FBFSchemaWalkingArchive::VisitObject(Name, Value, bExplicitType, bRequireType, TypeName);
		}

		void VisitObjectArray(std::string_view Name, FBFSchemaObjectArray& Value, bool bFilterType, std::string_view TypeName) override
		{
			if (HoldsNoKeptRecord(Name))
			{
				return;
			}
			for (const std::shared_ptr<FBFSchemaObject>& Element : Value)
			{
				Collect(Element);
			}
			FBFSchemaWalkingArchive::VisitObjectArray(Name, Value, bFilterType, TypeName);
		}

		void VisitObjectMap(std::string_view Name, FBFSchemaObjectMap& Value) override
		{
			if (HoldsNoKeptRecord(Name))
			{
				return;
			}
			Value.ForEach([this](const FGuid&, const std::shared_ptr<FBFSchemaObject>& Object) { Collect(Object); });
			FBFSchemaWalkingArchive::VisitObjectMap(Name, Value);
		}

		// Parameter entries are values of their record, never kept records themselves.
		void VisitParameterMap(std::string_view, FBFSchemaParameterMap&) override {}

		void Collect(const std::shared_ptr<FBFSchemaObject>& Object)
		{
			if (Object != nullptr && IsKeptType(*Object))
			{
				Collected.push_back(Object);
			}
		}

		bool IsWriting() const override { return false; }
		bool IsReading() const override { return false; }

		std::vector<std::shared_ptr<FBFSchemaObject>> Collected;
	};

	// The kept records of each data owner.
	struct FOwners
	{
		// Guards the table alone; what is inside a store is guarded by that store's own lock.
		std::mutex Lock;
		// The key is the owner's bare address, so an owner has to be forgotten when it goes:
		// another one made at the same address would otherwise find its records.
		TMap<const UBFDataOwner*, std::shared_ptr<FBFKeptRecords>> Records;
	};

	FOwners& Owners()
	{
		static FOwners Each;
		return Each;
	}
}

// Looking up and adding happen under one lock, so two threads that ask first for the same owner
// get the same store. A null owner gets null and no entry.
std::shared_ptr<FBFKeptRecords> FBFKeptRecords::Of(const UBFDataOwner* Owner)
{
	if (Owner == nullptr)
	{
		return nullptr;
	}
	FOwners& All = Owners();
	const std::lock_guard Guard(All.Lock);
	if (const std::shared_ptr<FBFKeptRecords>* Found = All.Records.Find(Owner))
	{
		return *Found;
	}
	auto Made = std::make_shared<FBFKeptRecords>();
	All.Records.Add(Owner, Made);
	return Made;
}

// Whoever still holds the store keeps it alive, but a later Of for the same owner makes a new,
// empty one.
void FBFKeptRecords::Forget(const UBFDataOwner* Owner)
{
	FOwners& All = Owners();
	const std::lock_guard Guard(All.Lock);
	All.Records.Remove(Owner);
}

std::shared_ptr<const FBFSchemaObject> FBFKeptRecords::FindRecordFor(const UBFBaseDataObject& Object)
{
	const UBFDataOwner* Owner = Object.GetDataOwner();
	if (Owner == nullptr)
	{
		return nullptr;
	}
	// Holding a share of the store lets the table's lock go before the store's is taken, and keeps
	// the store alive if Forget runs in between. Unlike Of, this lookup makes no store for an
	// owner that has none.
	std::shared_ptr<FBFKeptRecords> Kept;
	{
		FOwners& All = Owners();
		const std::lock_guard Guard(All.Lock);
		const std::shared_ptr<FBFKeptRecords>* Found = All.Records.Find(Owner);
		if (Found == nullptr)
		{
			return nullptr;
		}
		Kept = *Found;
	}
	const std::lock_guard Guard(Kept->Lock);
	return Kept->Records.FindRef(Object.GetObjectId());
}

void FBFKeptRecords::Clear()
{
	const std::lock_guard Guard(Lock);
	Records.Empty();
}

void FBFKeptRecords::KeepTree(const std::shared_ptr<FBFSchemaObject>& Root)
{
	if (Root == nullptr)
	{
		return;
	}
	FRecordCollector Collector;
	// Root is offered by hand because the walk starts at its fields.
	Collector.Collect(Root);
	Root->VisitFields(Collector);
	// Locked only after the walk, so a writer looking up a record waits for the adds and not for
	// the whole tree.
	const std::lock_guard Guard(Lock);
	for (const std::shared_ptr<FBFSchemaObject>& Record : Collector.Collected)
	{
		// Adds to what is already kept: records that an earlier tree had and this one lacks stay
		// until Clear.
		Records.Add(Record->GetId(), Record);
	}
}

void FBFKeptRecords::KeepSnapshot(const FBFSchemaSnapshot& Snapshot)
{
	const std::lock_guard Guard(Lock);
	for (const auto& Pair : Snapshot.GetIndex())
	{
		if (Pair.Value != nullptr && IsKeptType(*Pair.Value))
		{
			Records.Add(Pair.Key, Pair.Value);
		}
	}
}
