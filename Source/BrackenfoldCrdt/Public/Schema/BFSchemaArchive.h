// The archive through which every schema object moves its content, one operation per field kind.
//
// Every Visit handles exactly one key (Name) of the archive's current map or JSON object: a writer
// puts the value under Name and never changes the member; a reader sets the member from what is
// stored under Name. Nested objects are visited through their own VisitFields with a new archive of
// the same class over the nested map. Type names compare ignoring ASCII letter case.
//
// The helpers below carry out the rules the field table relies on. An archive may answer true to
// both IsWriting and IsReading (the id regenerator walks objects in place): the helpers then take
// the writing form and assign nested members back afterwards, so such an archive changes nothing
// but what it means to change.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Guid.h"
#include "Platform/Core/Math/Quat.h"
#include "Platform/Core/Math/Vector.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Source/BrackenfoldCrdt/Public/Schema/BFSchemaEnum.h"
#include "Source/BrackenfoldCrdt/Public/Schema/BFSchemaObject.h"
#include "Source/BrackenfoldCrdt/Public/Schema/BFSchemaObjectMap.h"
#include "Source/BrackenfoldCrdt/Public/Schema/BFSchemaReadReport.h"
#include "Source/BrackenfoldCrdt/Public/Schema/BFSchemaWeakRef.h"
#include "Source/BrackenfoldCrdt/Public/Schema/BFStructuralParameter.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

using FBFSchemaObjectArray = std::vector<std::shared_ptr<FBFSchemaObject>>;

class FBFSchemaArchive
{
public:
	virtual ~FBFSchemaArchive() = default;

	virtual void VisitWeakReferenceArray(std::string_view Name, std::vector<FBFSchemaWeakRef>& Value) = 0;
	virtual void VisitWeakReference(std::string_view Name, FBFSchemaWeakRef& Value) = 0;
	virtual void VisitObjectMap(std::string_view Name, FBFSchemaObjectMap& Value) = 0;
	virtual void VisitParameterMap(std::string_view Name, FBFSchemaParameterMap& Value) = 0;
	virtual void VisitQuatArray(std::string_view Name, std::vector<FQuat>& Value) = 0;
	virtual void VisitVectorArray(std::string_view Name, std::vector<FVector>& Value) = 0;
	virtual void VisitVector2DArray(std::string_view Name, std::vector<FVector2D>& Value) = 0;
	virtual void VisitGuidArray(std::string_view Name, std::vector<FGuid>& Value) = 0;
	virtual void VisitStringArray(std::string_view Name, std::vector<std::string>& Value) = 0;
	virtual void VisitBoolArray(std::string_view Name, std::vector<bool>& Value) = 0;
	virtual void VisitFloatArray(std::string_view Name, std::vector<float>& Value) = 0;
	virtual void VisitIntArray(std::string_view Name, std::vector<int32>& Value) = 0;
	virtual void VisitQuat(std::string_view Name, FQuat& Value) = 0;
	virtual void VisitVector(std::string_view Name, FVector& Value) = 0;
	virtual void VisitVector2D(std::string_view Name, FVector2D& Value) = 0;
	virtual void VisitGuid(std::string_view Name, FGuid& Value) = 0;
	virtual void VisitString(std::string_view Name, std::string& Value) = 0;
	virtual void VisitBool(std::string_view Name, bool& Value) = 0;
	virtual void VisitFloat(std::string_view Name, float& Value) = 0;
	virtual void VisitInt(std::string_view Name, int32& Value) = 0;
	// bExplicitType marks one alternative of a variant field, TypeName being its type; a reader with
	// bRequireType reads only a stored object of that type and otherwise leaves Value as it was.
	// A writer given a null pointer writes nothing; a reader that finds nothing under Name empties Value.
	virtual void VisitObject(std::string_view Name, std::shared_ptr<FBFSchemaObject>& Value, bool bExplicitType,
		bool bRequireType, std::string_view TypeName) = 0;
	// bFilterType marks one typed part of a variant array: a reader takes only elements of TypeName.
	virtual void VisitObjectArray(std::string_view Name, FBFSchemaObjectArray& Value, bool bFilterType,
		std::string_view TypeName) = 0;
	// Like VisitObjectMap over a map that several typed containers share: each call handles only the
	// entries of TypeName.
	virtual void VisitTypedObjectMap(std::string_view Name, FBFSchemaObjectMap& Value, std::string_view TypeName) = 0;
	virtual bool IsWriting() const = 0;
	virtual bool IsReading() const = 0;
	virtual bool HasField(std::string_view Name) const = 0;
	// Readers of outside input record what did not fit; the others ignore it.
	virtual void ReportReadIssue(std::string_view Name, EBFSchemaReadIssue Issue, std::string_view Detail);

	// Enum fields are stored as their strings.
	template <CBFSchemaEnum EnumType>
	void VisitEnum(std::string_view Name, EnumType& Value);
	template <CBFSchemaEnum EnumType>
	void VisitEnumArray(std::string_view Name, std::vector<EnumType>& Value);

	// An unset optional writes nothing; reading sets it exactly when the key is present.
	void VisitOptionalInt(std::string_view Name, std::optional<int32>& Value);
	void VisitOptionalFloat(std::string_view Name, std::optional<float>& Value);
	void VisitOptionalString(std::string_view Name, std::optional<std::string>& Value);
	void VisitOptionalGuid(std::string_view Name, std::optional<FGuid>& Value);

	// Nested objects are visited on a copy, assigned back only when reading. A member of a declared
	// schema type takes only objects of that type: a reader that made another is reported and the
	// member left empty.
	template <typename ObjectType>
	void VisitNestedObject(std::string_view Name, std::shared_ptr<ObjectType>& Member, bool bRequireType = false);
	template <typename ObjectType>
	void VisitNestedObjectArray(std::string_view Name, std::vector<std::shared_ptr<ObjectType>>& Member);
	template <typename ObjectType>
	void VisitVariantAlternative(std::string_view Name, std::shared_ptr<ObjectType>& Member);
	template <typename ObjectType>
	void VisitVariantArrayPart(std::string_view Name, std::vector<std::shared_ptr<ObjectType>>& Member);

private:
	template <typename ObjectType>
	std::shared_ptr<ObjectType> TakeRead(std::string_view Name, std::shared_ptr<FBFSchemaObject> Object);
	template <typename ObjectType>
	void VisitTypedArray(std::string_view Name, std::vector<std::shared_ptr<ObjectType>>& Member, bool bFilterType,
		std::string_view TypeName);
};

template <CBFSchemaEnum EnumType>
void FBFSchemaArchive::VisitEnum(std::string_view Name, EnumType& Value)
{
	if (IsWriting())
	{
		std::string Text(BFSchema::EnumToString(Value));
		VisitString(Name, Text);
	}
	else if (IsReading())
	{
		std::string Text;
		VisitString(Name, Text);
		bool bMatched = false;
		Value = BFSchema::EnumFromString<EnumType>(Text, &bMatched);
		// An empty text is a missing or wrong-kind field, which the string visit has reported.
		if (!bMatched && !Text.empty())
		{
			ReportReadIssue(Name, EBFSchemaReadIssue::UnknownEnumValue, Text);
		}
	}
}

template <CBFSchemaEnum EnumType>
void FBFSchemaArchive::VisitEnumArray(std::string_view Name, std::vector<EnumType>& Value)
{
	if (IsWriting())
	{
		std::vector<std::string> Texts;
		Texts.reserve(Value.size());
		for (const EnumType Element : Value)
		{
			Texts.emplace_back(BFSchema::EnumToString(Element));
		}
		VisitStringArray(Name, Texts);
	}
	else if (IsReading())
	{
		std::vector<std::string> Texts;
		VisitStringArray(Name, Texts);
		Value.clear();
		Value.reserve(Texts.size());
		for (const std::string& Text : Texts)
		{
			bool bMatched = false;
			Value.push_back(BFSchema::EnumFromString<EnumType>(Text, &bMatched));
			if (!bMatched)
			{
				ReportReadIssue(Name, EBFSchemaReadIssue::UnknownEnumValue, Text);
			}
		}
	}
}

template <typename ObjectType>
std::shared_ptr<ObjectType> FBFSchemaArchive::TakeRead(std::string_view Name, std::shared_ptr<FBFSchemaObject> Object)
{
	if constexpr (std::is_same_v<ObjectType, FBFSchemaObject>)
	{
		return Object;
	}
	else
	{
		if (!Object || Object->GetTypeId() == ObjectType::StaticTypeId)
		{
			return std::static_pointer_cast<ObjectType>(std::move(Object));
		}
		ReportReadIssue(Name, EBFSchemaReadIssue::UnexpectedType, Object->GetTypeName());
		return nullptr;
	}
}

template <typename ObjectType>
void FBFSchemaArchive::VisitNestedObject(std::string_view Name, std::shared_ptr<ObjectType>& Member, bool bRequireType)
{
	std::shared_ptr<FBFSchemaObject> Copy = Member;
	VisitObject(Name, Copy, false, bRequireType, std::string_view());
	if (IsReading())
	{
		Member = TakeRead<ObjectType>(Name, std::move(Copy));
	}
}

template <typename ObjectType>
void FBFSchemaArchive::VisitVariantAlternative(std::string_view Name, std::shared_ptr<ObjectType>& Member)
{
	std::shared_ptr<FBFSchemaObject> Copy = Member;
	VisitObject(Name, Copy, true, true, ObjectType::StaticTypeName);
	if (IsReading())
	{
		Member = TakeRead<ObjectType>(Name, std::move(Copy));
	}
}

template <typename ObjectType>
void FBFSchemaArchive::VisitTypedArray(std::string_view Name, std::vector<std::shared_ptr<ObjectType>>& Member,
	bool bFilterType, std::string_view TypeName)
{
	FBFSchemaObjectArray Copy;
	// A walker, which neither writes nor reads, walks the elements as they stand.
	if (IsWriting() || !IsReading())
	{
		Copy.assign(Member.begin(), Member.end());
	}
	VisitObjectArray(Name, Copy, bFilterType, TypeName);
	if (IsReading())
	{
		Member.clear();
		Member.reserve(Copy.size());
		for (std::shared_ptr<FBFSchemaObject>& Element : Copy)
		{
			const bool bWasSet = Element != nullptr;
			std::shared_ptr<ObjectType> Typed = TakeRead<ObjectType>(Name, std::move(Element));
			// An archive that walks in place hands back what it was given, empty slots included.
			if (Typed || !bWasSet)
			{
				Member.push_back(std::move(Typed));
			}
		}
	}
}

template <typename ObjectType>
void FBFSchemaArchive::VisitNestedObjectArray(std::string_view Name, std::vector<std::shared_ptr<ObjectType>>& Member)
{
	VisitTypedArray(Name, Member, false, std::string_view());
}

template <typename ObjectType>
void FBFSchemaArchive::VisitVariantArrayPart(std::string_view Name, std::vector<std::shared_ptr<ObjectType>>& Member)
{
	VisitTypedArray(Name, Member, true, ObjectType::StaticTypeName);
}
