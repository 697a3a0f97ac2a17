/*
 * Applies two page settings to the running scene: the time goes to the render settings actors and
 * the dark mode flag to the style manager. Both need a project, which is tested before the event
 * name is looked at. Each branch checks its input before it changes anything.
 */
#include "Source/Brackenfold/UI/Controllers/BFRenderSettingsController.h"

#include "Platform/Core/String/StringUtils.h"
#include "Platform/Core/Time/DateTime.h"
#include "Platform/Framework/World/World.h"
#include "Source/Brackenfold/Actors/BFRenderSettingsActor.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Frameworks/Style/BFStyleManager.h"
#include "Source/Brackenfold/Utils/BFJsonUtils.h"

#include <cmath>
#include <optional>

namespace
{
// 1970-01-01 plus the whole seconds; none when that lies outside the years the date-time holds.
std::optional<FDateTime> TimeFromUnixSeconds(double Seconds)
{
	constexpr double TicksPerSecond = static_cast<double>(ETimespan::TicksPerSecond);
	// Both limits are whole seconds counted from 1970. The integer division rounds toward zero, so
	// multiplying back cannot leave the tick range.
	constexpr double Earliest = -static_cast<double>(FDateTime::UnixEpochTicks / ETimespan::TicksPerSecond);
	constexpr double Latest = static_cast<double>((FDateTime::MaxTicks - FDateTime::UnixEpochTicks) / ETimespan::TicksPerSecond);
	const double Whole = std::trunc(Seconds);
	// The negated form also rejects NaN, for which every comparison is false. The test must
	// precede the cast below, as converting an out-of-range double to an integer is undefined.
	if (!(Whole >= Earliest && Whole <= Latest))
	{
		return std::nullopt;
	}
	// An input of 90.7 was cut to 90, so 90 seconds' worth of ticks are added to the epoch, in
	// integers to stay exact.
	return FDateTime(FDateTime::UnixEpochTicks + static_cast<int64>(Whole) * static_cast<int64>(TicksPerSecond));
}
}

FBFBindingCallbackResponse FBFRenderSettingsController::HandleReceiveEvent(const std::string& EventName, const std::string& EventData)
{
	UBFProjectData* Project = GetProjectData();
	const std::shared_ptr<FJsonObject> Data = BFJsonUtils::StringToObject(EventData);
	if (Project == nullptr)
	{
		return FBFBindingCallbackResponse::Failed();
	}
	if (FStringUtils::Equals(EventName, "set_render_settings", ESearchCase::IgnoreCase))
	{
		// Without readable JSON both values stay 0, and the actors are set to the start of 1970
		// instead of the request failing.
		double UnixTime = 0.0;
		double PreciseDayTime = 0.0;
		if (Data != nullptr)
		{
			Data->TryGetNumberField("UnixTime", UnixTime);
			Data->TryGetNumberField("PreciseDayTime", PreciseDayTime);
		}
		const std::optional<FDateTime> Time = TimeFromUnixSeconds(UnixTime);
		if (!Time.has_value())
		{
			return FBFBindingCallbackResponse::Failed();
		}
		for (TActorIterator<ABFRenderSettingsActor> It(Project->GetWorld()); It; ++It)
		{
			(*It)->SetTime(*Time, static_cast<float>(PreciseDayTime));
		}
		return FBFBindingCallbackResponse::SucceededEmpty();
	}
	if (FStringUtils::Equals(EventName, "set_dark_mode", ESearchCase::IgnoreCase))
	{
		UBFDataOwner* Owner = GetDataOwner();
		bool bDark = false;
		// Unlike the time fields, the flag has no default: if it is missing, the request fails and
		// the mode stays as it was.
		if (Data == nullptr || !Data->TryGetBoolField("is_dark_mode", bDark) || Owner == nullptr || Owner->StyleManager == nullptr)
		{
			return FBFBindingCallbackResponse::Failed();
		}
		Owner->StyleManager->SetIsDarkMode(bDark);
		return FBFBindingCallbackResponse::SucceededEmpty();
	}
	return FBFBindingCallbackResponse::Failed();
}
