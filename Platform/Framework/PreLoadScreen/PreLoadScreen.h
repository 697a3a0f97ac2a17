// IPreLoadScreen: a screen the pre-load screen manager plays while the engine starts. The manager
// calls Tick in a loop until IsDone; the screen keeps the engine ticking from there.
#pragma once

#include <memory>

class SWidget;
class SWindow;

enum class EPreLoadScreenTypes : unsigned char
{
	EarlyStartupScreen,
	EngineLoadingScreen,
	CustomSplashScreen,
};

class IPreLoadScreen
{
public:
	virtual ~IPreLoadScreen() = default;

	virtual void Init() = 0;
	virtual void Tick(float DeltaTime) = 0;
	virtual float GetAddedTickDelay() { return 0.0f; }
	virtual void OnPlay(std::weak_ptr<SWindow> PlayWindow) = 0;
	virtual bool IsDone() const = 0;
	virtual EPreLoadScreenTypes GetPreLoadScreenType() const = 0;
	virtual std::shared_ptr<SWidget> GetWidget() = 0;
	virtual void CleanUp() {}
};
