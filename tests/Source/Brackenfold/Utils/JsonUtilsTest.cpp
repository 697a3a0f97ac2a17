#include "Source/Brackenfold/Utils/BFJsonUtils.h"

#include <gtest/gtest.h>

namespace
{
struct FWithJsonForm
{
	std::shared_ptr<FJsonObject> GetJSONObject() const
	{
		auto Object = std::make_shared<FJsonObject>();
		Object->SetStringField("Name", "Level 1");
		Object->SetNumberField("Elevation", 300.5);
		return Object;
	}
};
}

TEST(JsonUtils, WritesCondensedText)
{
	EXPECT_EQ(BFJsonUtils::ObjectToString(std::make_shared<FJsonObject>()), "{}");
	auto Object = std::make_shared<FJsonObject>();
	Object->SetNumberField("a", 1);
	EXPECT_EQ(BFJsonUtils::ObjectToString(Object), "{\"a\":1}");
	EXPECT_EQ(BFJsonUtils::ObjectToString(nullptr), "{}");

	EXPECT_EQ(BFJsonUtils::ArrayToString({}), "[]");
	EXPECT_EQ(BFJsonUtils::ArrayToString({std::make_shared<FJsonValueNumber>(1.5), std::make_shared<FJsonValueString>("x")}), "[1.5,\"x\"]");
	EXPECT_EQ(BFJsonUtils::ObjectArrayToString({Object, std::make_shared<FJsonObject>()}), "[{\"a\":1},{}]");
	EXPECT_EQ(BFJsonUtils::ToJsonString(FWithJsonForm()), "{\"Name\":\"Level 1\",\"Elevation\":300.5}");
}

TEST(JsonUtils, ReadsOnlyObjects)
{
	const std::shared_ptr<FJsonObject> Object = BFJsonUtils::StringToObject("{\"Guid\":\"00000000000000000000000000000001\"}");
	ASSERT_NE(Object, nullptr);
	EXPECT_EQ(Object->GetStringField("Guid"), "00000000000000000000000000000001");
	EXPECT_EQ(BFJsonUtils::StringToObject("[1,2]"), nullptr);
	EXPECT_EQ(BFJsonUtils::StringToObject("not json"), nullptr);
	EXPECT_EQ(BFJsonUtils::StringToObject(""), nullptr);
	EXPECT_EQ(BFJsonUtils::StringToObject("{\"a\":1} trailing"), nullptr);
}
