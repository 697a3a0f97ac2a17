// FBFDataObjectKey: names a data object by its GUID, with the GUID's 32-bit hash kept beside it.
// A key stays valid when its object is deleted; resolving it against a project tells whether the
// object is still there. Keys compare by GUID; the hash only picks buckets, so two objects whose
// hashes collide stay two.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Guid.h"

class UBFBaseDataObject;
class UBFProjectData;

struct FBFDataObjectKey
{
	FBFDataObjectKey() = default;
	explicit FBFDataObjectKey(const FGuid& InId)
		: Id(InId)
		, Hash(GetTypeHash(InId))
	{
	}
	// The object's id; the zero key for null.
	explicit FBFDataObjectKey(const UBFBaseDataObject* Object);
	// The key of Id whose hash is known already: Hash is what an earlier key of Id held.
	static FBFDataObjectKey WithKnownHash(const FGuid& Id, uint32 Hash) { return FBFDataObjectKey(Id, Hash); }
	virtual ~FBFDataObjectKey() = default;

	FBFDataObjectKey(const FBFDataObjectKey&) = default;
	FBFDataObjectKey& operator=(const FBFDataObjectKey&) = default;

	// Names an object: the GUID is not zero.
	virtual bool IsValid() const { return Id.IsValid(); }
	virtual const FGuid& GetId() const { return Id; }
	FGuid GetGuid() const { return Id; }
	uint32 GetHash() const { return Hash; }

	// The project itself when the key is the project's id, else the object registered in it under
	// the key; null for the zero key or an id not registered.
	UBFBaseDataObject* Resolve(UBFProjectData* Project) const;
	// Whether Resolve would find something.
	bool IsValid(UBFProjectData* Project) const;

	friend bool operator==(const FBFDataObjectKey& A, const FBFDataObjectKey& B) { return A.Id == B.Id; }
	friend uint32 GetTypeHash(const FBFDataObjectKey& Key) { return Key.Hash; }

private:
	FBFDataObjectKey(const FGuid& InId, uint32 InHash)
		: Id(InId)
		, Hash(InHash)
	{
	}

	FGuid Id;
	uint32 Hash = GetTypeHash(FGuid());
};
