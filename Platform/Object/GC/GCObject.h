// FGCObject: a plain (non-object) class that holds object references reports them to the collector
// by deriving from FGCObject; the objects it reports stay alive while it exists. References to
// objects marked as garbage are cleared through the collector's Add... helpers.
#pragma once

#include "Platform/Object/FunctionRef.h"

#include <string>

class FReferenceCollector;

class FGCObject
{
public:
	FGCObject();
	FGCObject(const FGCObject&);
	FGCObject& operator=(const FGCObject&) { return *this; }
	virtual ~FGCObject();

	virtual void AddReferencedObjects(FReferenceCollector& Collector) = 0;
	virtual std::string GetReferencerName() const = 0;

	// Every live referencer, in registration order.
	static void ForEachReferencer(TFunctionRef<void(FGCObject*)> Visit);
};
