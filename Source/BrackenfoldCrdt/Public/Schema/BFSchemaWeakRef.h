// A weak reference field: the id and type name of another schema object, looked up by id where it
// is needed. It owns nothing and keeps nothing alive; unset, it has the zero id and an empty type.
// Stored as a map {"_weakType": type name, "_weakTarget": id text}.
#pragma once

#include "Platform/Core/Guid.h"

#include <string>

class FBFSchemaWeakRef
{
public:
	FBFSchemaWeakRef() = default;
	FBFSchemaWeakRef(const FGuid& InTarget, std::string InType) : Target(InTarget), Type(std::move(InType)) {}
	FBFSchemaWeakRef(const FBFSchemaWeakRef&) = default;
	FBFSchemaWeakRef(FBFSchemaWeakRef&&) = default;
	FBFSchemaWeakRef& operator=(const FBFSchemaWeakRef&) = default;
	FBFSchemaWeakRef& operator=(FBFSchemaWeakRef&&) = default;
	virtual ~FBFSchemaWeakRef() = default;

	bool IsSet() const { return Target.IsValid(); }

	friend bool operator==(const FBFSchemaWeakRef& A, const FBFSchemaWeakRef& B)
	{
		return A.Target == B.Target && A.Type == B.Type;
	}

	FGuid Target;
	std::string Type;
};
