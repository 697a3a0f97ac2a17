/*
 * Checks settings and data assets with two small reflected classes registered just for these
 * tests. A settings value is written and read through the class's default object, without making
 * an instance. The data asset counts its post-load calls, and a viewport client must be refused
 * when it is created without an outer.
 */
#include "Platform/Framework/Engine/DataAsset.h"
#include "Platform/Framework/Engine/DeveloperSettings.h"
#include "Platform/Framework/Engine/GameViewportClient.h"
#include "Platform/Object/ObjectGlobals.h"
#include "Platform/Object/Reflection/Registration.h"

#include <gtest/gtest.h>

namespace
{
	class UTestSettings : public UDeveloperSettings
	{
		DECLARE_CLASS(UTestSettings, UDeveloperSettings)

		float DefaultHeight = 300.0f;
	};

	IMPLEMENT_CLASS(UTestSettings, "/Script/FrameworkTests")
	{
		Class.Property("DefaultHeight", &ThisClass::DefaultHeight, CPF_Config);
	}

	class UTestAsset : public UDataAsset
	{
		DECLARE_CLASS(UTestAsset, UDataAsset)

		int32 Loads = 0;
		void PostLoad() override { ++Loads; }
	};

	IMPLEMENT_CLASS(UTestAsset, "/Script/FrameworkTests")
	{
	}
}

TEST(SettingsAndAssets, SettingsLiveOnTheDefaultObject)
{
	// Writes through the mutable accessor and reads through the const one, which passes only if
	// both reach the same default object.
	GetMutableDefault<UTestSettings>()->DefaultHeight = 320.0f;
	EXPECT_EQ(GetDefault<UTestSettings>()->DefaultHeight, 320.0f);
	EXPECT_EQ(GetDefault<UTestSettings>()->GetSectionName(), FName("TestSettings"));
	EXPECT_TRUE(UTestSettings::StaticClass()->HasAnyClassFlags(CLASS_Config));
	EXPECT_FALSE(UTestSettings::StaticClass()->HasAnyClassFlags(CLASS_Abstract)) << "abstract is not inherited";
	EXPECT_EQ(UTestSettings::StaticClass()->GetConfigName(), FName("Game"));
}

TEST(SettingsAndAssets, DataAssetsRunPostLoadOnce)
{
	UTestAsset* Asset = LoadDataAsset<UTestAsset>(nullptr);
	ASSERT_NE(Asset, nullptr);
	EXPECT_EQ(Asset->Loads, 1);
	// Loading has already run PostLoad, so this guarded call must leave the counter at 1.
	Asset->ConditionalPostLoad();
	EXPECT_EQ(Asset->Loads, 1);
}

TEST(SettingsAndAssets, ViewportClientsLiveWithinTheEngine)
{
	EXPECT_EQ(NewObject<UGameViewportClient>(), nullptr) << "the class lives within the engine object";
}
