// FBFDataObjectKey: names a data object by its GUID, with the GUID's 32-bit hash kept beside it.
// Keys compare by GUID; the hash only picks buckets, so two objects whose hashes collide stay two.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Guid.h"

struct FBFDataObjectKey
{
	FBFDataObjectKey() = default;
	explicit FBFDataObjectKey(const FGuid& InId)
		: Id(InId)
		, Hash(GetTypeHash(InId))
	{
	}
	virtual ~FBFDataObjectKey() = default;

	FBFDataObjectKey(const FBFDataObjectKey&) = default;
	FBFDataObjectKey& operator=(const FBFDataObjectKey&) = default;

	// Names an object: the GUID is not zero.
	virtual bool IsValid() const { return Id.IsValid(); }
	virtual const FGuid& GetId() const { return Id; }
	uint32 GetHash() const { return Hash; }

	friend bool operator==(const FBFDataObjectKey& A, const FBFDataObjectKey& B) { return A.Id == B.Id; }
	friend uint32 GetTypeHash(const FBFDataObjectKey& Key) { return Key.Hash; }

private:
	FGuid Id;
	uint32 Hash = GetTypeHash(FGuid());
};
