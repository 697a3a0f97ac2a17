// The archive that reads a schema object from its JSON form.
//
// The JSON comes from outside (the clipboard is system-wide text, and the page is a peer), so every
// field is checked before it is read: a missing field or one of another JSON kind gives the field's
// default, and the reader goes on. Nested objects are created from their "_type" through the type
// factory; an unknown or missing type, an object nested inside itself (the same JSON object, or one
// carrying the "_id" of an object it lies inside) and nesting beyond MaxObjectDepth leave the field
// empty. Every such case is listed in the report the reader is given.
#pragma once

#include "Platform/Json/JsonValue.h"
#include "Source/BrackenfoldCrdt/Public/Schema/BFSchemaArchive.h"

#include <memory>
#include <vector>

class FJsonObject;

class FBFJsonSchemaReader final : public FBFSchemaArchive
{
public:
	// Nested objects deeper than this are not read (the schema itself nests about a dozen deep).
	static constexpr int32 MaxObjectDepth = 64;

	// A null Json reads as an object without fields. OutReport, when given, must outlive the reader.
	explicit FBFJsonSchemaReader(std::shared_ptr<FJsonObject> InJson, FBFSchemaReadReport* OutReport = nullptr);
	~FBFJsonSchemaReader() override;
	FBFJsonSchemaReader(const FBFJsonSchemaReader&) = delete;
	FBFJsonSchemaReader& operator=(const FBFJsonSchemaReader&) = delete;

	void VisitWeakReferenceArray(std::string_view Name, std::vector<FBFSchemaWeakRef>& Value) override;
	void VisitWeakReference(std::string_view Name, FBFSchemaWeakRef& Value) override;
	void VisitObjectMap(std::string_view Name, FBFSchemaObjectMap& Value) override;
	void VisitParameterMap(std::string_view Name, FBFSchemaParameterMap& Value) override;
	void VisitQuatArray(std::string_view Name, std::vector<FQuat>& Value) override;
	void VisitVectorArray(std::string_view Name, std::vector<FVector>& Value) override;
	void VisitVector2DArray(std::string_view Name, std::vector<FVector2D>& Value) override;
	void VisitGuidArray(std::string_view Name, std::vector<FGuid>& Value) override;
	void VisitStringArray(std::string_view Name, std::vector<std::string>& Value) override;
	void VisitBoolArray(std::string_view Name, std::vector<bool>& Value) override;
	void VisitFloatArray(std::string_view Name, std::vector<float>& Value) override;
	void VisitIntArray(std::string_view Name, std::vector<int32>& Value) override;
	void VisitQuat(std::string_view Name, FQuat& Value) override;
	void VisitVector(std::string_view Name, FVector& Value) override;
	void VisitVector2D(std::string_view Name, FVector2D& Value) override;
	void VisitGuid(std::string_view Name, FGuid& Value) override;
	void VisitString(std::string_view Name, std::string& Value) override;
	void VisitBool(std::string_view Name, bool& Value) override;
	void VisitFloat(std::string_view Name, float& Value) override;
	void VisitInt(std::string_view Name, int32& Value) override;
	void VisitObject(std::string_view Name, std::shared_ptr<FBFSchemaObject>& Value, bool bExplicitType,
		bool bRequireType, std::string_view TypeName) override;
	void VisitObjectArray(std::string_view Name, FBFSchemaObjectArray& Value, bool bFilterType,
		std::string_view TypeName) override;
	void VisitTypedObjectMap(std::string_view Name, FBFSchemaObjectMap& Value, std::string_view TypeName) override;
	bool IsWriting() const override { return false; }
	bool IsReading() const override { return true; }
	// A JSON null counts as a field.
	bool HasField(std::string_view Name) const override;
	void ReportReadIssue(std::string_view Name, EBFSchemaReadIssue Issue, std::string_view Detail) override;

	// The string field "_type" of a JSON object, empty when there is none.
	static std::string StoredTypeName(const FJsonObject& Object);

private:
	// What the readers of one tree share: the report and the objects being read, outermost first.
	struct FShared
	{
		FBFSchemaReadReport* Report = nullptr;
		std::vector<const FJsonObject*> Objects;
		std::vector<FGuid> Ids;
	};

	// Where a nested reader's object lies in its parent: Name, and the element index or entry key.
	struct FPlace
	{
		FPlace() = default;
		explicit FPlace(std::string_view InName, int32 InIndex = INDEX_NONE, std::string_view InKey = {})
			: Name(InName), Index(InIndex), Key(InKey)
		{
		}

		std::string_view Name;
		int32 Index = INDEX_NONE;
		std::string_view Key;
	};

	FBFJsonSchemaReader(std::shared_ptr<FJsonObject> InJson, const FGuid& InId, FShared& InShared,
		const FBFJsonSchemaReader* InParent, FPlace InPlace);

	std::shared_ptr<FBFSchemaObject> ReadNested(FPlace Place, const std::shared_ptr<FJsonObject>& Object,
		std::string_view TypeName);
	std::shared_ptr<FJsonValue> StoredValue(std::string_view Name) const;
	// The stored value when it has the kind asked for; otherwise null, with the issue reported.
	std::shared_ptr<FJsonValue> StoredValueOfKind(std::string_view Name, EJson Kind) const;
	// The array stored under Name, or null after reporting why there is none.
	const FJsonValueArrayType* StoredArray(std::string_view Name) const;
	void Report(FPlace Place, EBFSchemaReadIssue Issue, std::string_view Detail = {}) const;
	void AppendPath(std::string& Out) const;

	std::shared_ptr<FJsonObject> Json;
	FShared OwnShared;
	FShared& Shared;
	const FBFJsonSchemaReader* Parent = nullptr;
	FPlace Place;
};
