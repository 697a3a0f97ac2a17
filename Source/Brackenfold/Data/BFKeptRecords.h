// FBFKeptRecords: the shared document's records as a data owner last read them, by id. A native
// write of a record takes from its kept copy every field the native model does not hold, so what
// the page wrote there goes back into the document as it was read. Each data owner has one, filled
// on the game thread and looked up by writers on whichever thread the outgoing phase runs.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/Guid.h"
#include "Source/BrackenfoldCrdt/Public/Schema/BFSchemaObject.h"

#include <memory>
#include <mutex>

class FBFSchemaSnapshot;
class UBFBaseDataObject;
class UBFDataOwner;

class FBFKeptRecords
{
public:
	// The data owner's records, made on first use; Forget drops them with the owner.
	static std::shared_ptr<FBFKeptRecords> Of(const UBFDataOwner* Owner);
	static void Forget(const UBFDataOwner* Owner);
	// The kept record of the data object's id, through the object's data owner; null without one.
	template <typename SchemaType> static std::shared_ptr<const SchemaType> FindFor(const UBFBaseDataObject& Object)
	{
		const std::shared_ptr<const FBFSchemaObject> Found = FindRecordFor(Object);
		return Found != nullptr && Found->GetTypeId() == SchemaType::StaticTypeId ? std::static_pointer_cast<const SchemaType>(Found)
																					: nullptr;
	}

	void Clear();
	// Every kept kind of record of the tree below Root, Root included.
	void KeepTree(const std::shared_ptr<FBFSchemaObject>& Root);
	// Every kept kind of record the snapshot read; a record read again replaces the one kept before.
	void KeepSnapshot(const FBFSchemaSnapshot& Snapshot);

private:
	static std::shared_ptr<const FBFSchemaObject> FindRecordFor(const UBFBaseDataObject& Object);

	mutable std::mutex Lock;
	TMap<FGuid, std::shared_ptr<const FBFSchemaObject>> Records;
};
