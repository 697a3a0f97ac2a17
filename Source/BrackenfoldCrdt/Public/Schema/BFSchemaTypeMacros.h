// The boilerplate of a schema type, written once: BF_SCHEMA_TYPE in the class body declares its type
// id and name, its creation function and the overrides; BF_SCHEMA_TYPE_IMPL in one source file
// defines them over the type's field table (Fields()).
//
// The constructor is defined out of line so that the initialisers of nested default objects see
// every schema type complete.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Source/BrackenfoldCrdt/Public/Schema/BFSchemaFieldTable.h"
#include "Source/BrackenfoldCrdt/Public/Schema/BFSchemaObject.h"

#include <memory>
#include <string>
#include <string_view>

namespace BFSchema
{
	// A new shared object of ObjectType with its construction defaults.
	template <typename ObjectType>
	std::shared_ptr<ObjectType> New()
	{
		return std::make_shared<ObjectType>();
	}
}

#define BF_SCHEMA_TYPE(ClassName, TypeIdValue, TypeNameText)                                            \
public:                                                                                                 \
	static constexpr int32 StaticTypeId = TypeIdValue;                                                  \
	static constexpr std::string_view StaticTypeName = TypeNameText;                                    \
	ClassName();                                                                                        \
	static std::shared_ptr<ClassName> Create();                                                         \
	void VisitFields(FBFSchemaArchive& Archive) override;                                               \
	std::string GetTypeName() const override;                                                           \
	int32 GetTypeId() const override;

#define BF_SCHEMA_TYPE_IMPL(QualifiedName, ClassName)                                                   \
	QualifiedName::ClassName() = default;                                                               \
	std::shared_ptr<QualifiedName> QualifiedName::Create() { return std::make_shared<QualifiedName>(); } \
	void QualifiedName::VisitFields(FBFSchemaArchive& Archive)                                          \
	{                                                                                                   \
		VisitCommonFields(Archive);                                                                     \
		static constexpr auto Table = Fields();                                                         \
		::BFSchema::VisitFieldTable(Archive, *this, Table);                                             \
	}                                                                                                   \
	std::string QualifiedName::GetTypeName() const { return std::string(StaticTypeName); }              \
	int32 QualifiedName::GetTypeId() const { return StaticTypeId; }
