// A project for the property-panel tests: objects made in it are registered, so the page may name
// them by id.
#pragma once

#include "Platform/Json/JsonObject.h"
#include "Platform/Json/JsonValue.h"
#include "Platform/Object/ObjectGlobals.h"
#include "Source/Brackenfold/Data/Attributes/BFPropertyMetadata.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Utils/BFJsonUtils.h"
#include "Source/BrackenfoldFeatureFlags/BFScopedFeatureFlags.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

class PanelTestProject : public ::testing::Test
{
protected:
	template <typename T>
	T* Make()
	{
		// The project is the outer object, but that alone does not let an id be resolved; the
		// registration on the next line does.
		T* Object = NewObject<T>(Project);
		Project->RegisterCreatedObject(Object);
		return Object;
	}

	static std::shared_ptr<FJsonValue> GuidValue(const std::string& Text)
	{
		// Builds the form in which a reference is written, {"Guid": text}. The text is not
		// checked, so tests can pass malformed ids.
		auto Object = std::make_shared<FJsonObject>();
		Object->SetStringField("Guid", Text);
		return std::make_shared<FJsonValueObject>(Object);
	}

	static std::shared_ptr<FJsonValue> GuidValue(const UBFBaseDataObject* Object) { return GuidValue(Object->GetObjectId().ToString()); }

	// Wraps the value in an array of one, so that numbers, texts and null print the same way: 120
	// gives [120].
	static std::string ToText(const std::shared_ptr<FJsonValue>& Value) { return BFJsonUtils::ArrayToString({Value}); }

	static std::shared_ptr<FBFPropertyMetadata> Member(const UObject* Object, const char* DisplayName, const char* Type)
	{
		// A missing member is reported with its name, but null is still returned and callers
		// dereference it at once.
		std::shared_ptr<FBFPropertyMetadata> Found = BFPropertyMetadata::FindMember(Object, DisplayName, Type);
		EXPECT_NE(Found, nullptr) << DisplayName;
		return Found;
	}

	// The object's records in walk order.
	static std::vector<FBFPropertyRecord> RecordsOf(UBFBaseDataObject* Object)
	{
		const FBFPropertyRecordSet Set = Object->GetPropertyRecords();
		return std::vector<FBFPropertyRecord>(Set.begin(), Set.end());
	}

	// Declared before Project, so the flags are in place before the project is created and outlast
	// the pointer.
	const FBFScopedFeatureFlags FeatureFlags;
	UBFProjectData* Project = NewObject<UBFProjectData>();
};
