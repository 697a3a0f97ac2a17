#include "Source/Brackenfold/Utils/BFJsonUtils.h"

#include "Platform/Core/Math/Color.h"
#include "Platform/Core/Math/Quat.h"
#include "Platform/Core/Math/Transform.h"
#include "Platform/Core/Math/Vector.h"
#include "Platform/Core/Math/Vector2D.h"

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

TEST(JsonUtils, ValueTypeShapes)
{
	EXPECT_EQ(BFJsonUtils::ObjectToString(BFJsonUtils::Vector2DToJson(FVector2D(1.5, -2.0))), "{\"X\":1.5,\"Y\":-2}");
	EXPECT_EQ(BFJsonUtils::ObjectToString(BFJsonUtils::VectorToJson(FVector(0.1, 2.0, 1e21))), "{\"X\":0.1,\"Y\":2,\"Z\":1e21}");
	const FTransform Transform(FQuat(0.0, 0.0, 0.5, 0.75), FVector(10.0, 20.0, 30.0), FVector(1.0, 2.0, 0.0));
	EXPECT_EQ(BFJsonUtils::ObjectToString(BFJsonUtils::TransformToJson(Transform)),
		"{\"Rotation\":{\"X\":0,\"Y\":0,\"Z\":0.5,\"W\":0.75},\"Translation\":{\"X\":10,\"Y\":20,\"Z\":30},\"Scale\":{\"X\":1,\"Y\":2,\"Z\":0}}")
		<< "a rotation is written as stored, not normalised";
}

TEST(JsonUtils, ColorToHexDropsAlpha)
{
	struct FCase
	{
		FColor Color;
		const char* Expected;
	};
	const FCase Cases[] = {
		{FColor(255, 16, 0, 128), "#FF1000"},
		{FColor(0, 0, 0, 0), "#000000"},
		{FColor(171, 205, 239, 255), "#ABCDEF"},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(BFJsonUtils::ColorToHex(Case.Color), Case.Expected);
	}
}
