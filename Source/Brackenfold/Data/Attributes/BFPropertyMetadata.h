// FBFPropertyMetadata: one member of a class that the property panel shows, read from its
// reflection data: a reflected property carrying the exposed marker (FBFFieldPropertyMetadata) or
// an exposed getter, a function without parameters returning the value, whose setter is named by
// its metadata (FBFFunctionPropertyMetadata). Built by value from the member; holds no reference
// that keeps the member or any object alive.
//
// The page is outside input, so every write refuses, changing nothing and answering false:
// - a member that is not settable (a getter without setter or return value);
// - a read-only property, unless the value is one of its data source's objects (a level's key plan
//   is read-only and still chosen from its data source);
// - an object that is not of the member's referenced class;
// - a value that does not convert to the member's type.
#pragma once

#include "Platform/Core/Containers/Set.h"
#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/String/Name.h"
#include "Platform/Json/JsonValue.h"
#include "Platform/Object/Reflection/Function.h"
#include "Source/Brackenfold/Data/Attributes/BFPropertyMarkers.h"
#include "Source/Brackenfold/Data/Attributes/BFPropertyRecord.h"
#include "Source/Brackenfold/Data/Structures/BFDataSourceValue.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class FProperty;
class UFunction;
class UObject;
class UBFBaseDataObject;
class UBFProjectData;
class IBFHasProperties;

// The current value of a member of one object: the object's own value of a property, or the
// return value of a getter's call, kept alive with this handle.
class FBFPropertyValue
{
public:
	FBFPropertyValue() = default;
	explicit FBFPropertyValue(const void* InAddress);
	explicit FBFPropertyValue(std::unique_ptr<FFunctionParameters> InCall);
	FBFPropertyValue(FBFPropertyValue&&) noexcept;
	FBFPropertyValue& operator=(FBFPropertyValue&&) noexcept;
	~FBFPropertyValue();

	// Null when there is no value.
	[[nodiscard]] const void* Get() const { return Address; }

private:
	const void* Address = nullptr;
	std::unique_ptr<FFunctionParameters> Call;
};

class FBFPropertyMetadata
{
public:
	virtual ~FBFPropertyMetadata() = default;

	// The property that describes the value: the property itself, or the getter's return value
	// (null for a getter that returns nothing).
	[[nodiscard]] virtual FProperty* GetProperty() const = 0;
	// The object's current value of the member.
	[[nodiscard]] virtual FBFPropertyValue GetValue(UObject* Object) const = 0;
	[[nodiscard]] std::string GetDataSourceName() const { return DataSourceName; }
	// Stores the object (null clears) into a member that refers to data objects.
	virtual bool SetObjectValue(UObject* Object, UBFBaseDataObject* Target) const = 0;
	// Writes the page's JSON value. A reference member takes {"Guid"}: the project's object of that
	// id, none for a zero, unreadable or unknown id; anything else refuses.
	virtual bool SetValueFromJson(UBFProjectData* Project, UObject* Object, const std::shared_ptr<FJsonValue>& Value) const = 0;

	// The member's choices: for each element of the data source's array in order, the element's
	// entry (the one "None" entry for null and for objects that are not data objects), then
	// the entries the data source adds to its set parameter. The data source is the object's
	// function of that name, else its property of that name. Empty for null and garbage objects.
	[[nodiscard]] TSet<FBFDataSourceValue> GetDataSourceValues(UObject* Object) const;
	// The member as the page sees it; none when its value has no JSON form.
	[[nodiscard]] std::optional<FBFPropertyRecord> ToRecord(UObject* Object) const;

	// Whether the display name and the type are these, ignoring ASCII case (an empty type matches
	// only an empty type).
	[[nodiscard]] bool Matches(std::string_view InDisplayName, std::string_view InType) const;
	[[nodiscard]] bool IsReadOnly() const { return (Flags & BFPropertyMarkers::RecordReadOnly) != 0; }
	[[nodiscard]] bool HasDataSource() const { return (Flags & BFPropertyMarkers::RecordHasChoices) != 0; }

	// False for a member without the marker: every other field is then empty.
	bool bValid = false;
	// The DisplayName metadata, else the display form of the member's name.
	std::string DisplayName;
	// The "Descriptor" metadata ("Type=Property, Unit=Length").
	std::string TypeHint;
	// The declared type of the value ("float", "FString", "UBFKeyPlanData*").
	std::string Type;
	// BFPropertyMarkers' record bits: read-only, has a data source.
	uint8 Flags = 0;
	FName Name;

protected:
	// Whether the member may take the object: of the referenced class, and, when read-only, one of
	// the data source's objects.
	[[nodiscard]] bool AcceptsObject(UObject* Object, const UBFBaseDataObject* Target) const;
	// A {"Guid"} into a reference member, through SetObjectValue.
	bool SetReferenceFromJson(UBFProjectData* Project, UObject* Object, const std::shared_ptr<FJsonValue>& Value) const;
	std::string DataSourceName;

private:
	// The objects of the data source's array part (null where an element is no data object), and
	// the entries of its set part.
	void CollectDataSource(UObject* Object, std::vector<UObject*>& OutObjects, std::vector<FBFDataSourceValue>* OutEntries) const;
};

class FBFFieldPropertyMetadata : public FBFPropertyMetadata
{
public:
	explicit FBFFieldPropertyMetadata(FProperty* InMember);

	[[nodiscard]] FProperty* GetProperty() const override { return Member; }
	[[nodiscard]] FBFPropertyValue GetValue(UObject* Object) const override;
	bool SetObjectValue(UObject* Object, UBFBaseDataObject* Target) const override;
	bool SetValueFromJson(UBFProjectData* Project, UObject* Object, const std::shared_ptr<FJsonValue>& Value) const override;

	FProperty* Member = nullptr;
};

class FBFFunctionPropertyMetadata : public FBFPropertyMetadata
{
public:
	explicit FBFFunctionPropertyMetadata(UFunction* InMember);

	[[nodiscard]] FProperty* GetProperty() const override;
	[[nodiscard]] FBFPropertyValue GetValue(UObject* Object) const override;
	bool SetObjectValue(UObject* Object, UBFBaseDataObject* Target) const override;
	bool SetValueFromJson(UBFProjectData* Project, UObject* Object, const std::shared_ptr<FJsonValue>& Value) const override;

	[[nodiscard]] const std::string& GetSetterName() const { return SetterName; }

	UFunction* Member = nullptr;

private:
	std::string SetterName;
};

namespace BFPropertyMetadata
{
// The first member of the object's class whose display name and type both equal the given ones,
// ignoring ASCII case (an empty type matches only an empty type); null when none does.
[[nodiscard]] std::shared_ptr<FBFPropertyMetadata> FindMember(const UObject* Object, std::string_view DisplayName, std::string_view Type);
}
