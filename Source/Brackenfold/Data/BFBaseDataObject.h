// The base of every object of a project: a GUID identity, made new when the object is constructed,
// and the name the object shows in lists and messages.
#pragma once

#include "Platform/Core/Guid.h"
#include "Platform/Object/Object.h"

#include <string>

class UBFBaseDataObject : public UObject
{
	DECLARE_CLASS(UBFBaseDataObject, UObject)

	UBFBaseDataObject();

	FGuid GetObjectId() const { return ObjectId; }

	// Empty unless a subclass names its objects.
	virtual std::string GetFriendlyName() const;

private:
	FGuid ObjectId;
};
