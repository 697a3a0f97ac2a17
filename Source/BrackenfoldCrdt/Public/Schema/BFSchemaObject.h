// The base of the 78 schema types: the typed objects through which the native side reads and writes
// the project's content in the shared document and in the clipboard's JSON.
//
// A schema object moves its content only by visiting its fields with an archive (VisitFields), which
// writes them into a destination, reads them from a source, or walks them. Objects live on the heap
// behind std::shared_ptr (atomic counts, object and counts in one block); an absent nested object is a
// null pointer, and a nested object knows neither its parent nor any data object.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Guid.h"

#include <string>

class FBFSchemaArchive;

class FBFSchemaObject
{
public:
	virtual ~FBFSchemaObject();

	// Visits "_id" and "_type" (VisitCommonFields), then the type's own fields in field-table order.
	virtual void VisitFields(FBFSchemaArchive& Archive) = 0;
	virtual FGuid GetId() const { return Id; }
	virtual std::string GetTypeName() const = 0;
	virtual int32 GetTypeId() const = 0;
	// "_id" always; "_type" only for an archive that writes (a reader never visits it).
	virtual void VisitCommonFields(FBFSchemaArchive& Archive);

	// A fresh random id at construction; readers replace it with the stored "_id".
	FGuid Id = FGuid::NewGuid();

protected:
	FBFSchemaObject() = default;
	FBFSchemaObject(const FBFSchemaObject&) = default;
	FBFSchemaObject& operator=(const FBFSchemaObject&) = default;
};
