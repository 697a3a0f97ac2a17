// A native window of the operating system: its handle (the parent of modal dialogs) and the DPI
// scale of the screen it is on. Headless runs have none.
#pragma once

class FGenericWindow
{
public:
	explicit FGenericWindow(void* InOSWindowHandle = nullptr, float InDPIScaleFactor = 1.0f)
		: OSWindowHandle(InOSWindowHandle)
		, DPIScaleFactor(InDPIScaleFactor)
	{
	}
	virtual ~FGenericWindow() = default;

	virtual void* GetOSWindowHandle() const { return OSWindowHandle; }
	virtual float GetDPIScaleFactor() const { return DPIScaleFactor; }

private:
	void* OSWindowHandle;
	float DPIScaleFactor;
};
