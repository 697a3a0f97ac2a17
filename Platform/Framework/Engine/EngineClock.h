// The clock the engine loop paces frames with: the real monotonic clock (which sleeps until the next
// frame is due), or a test clock that only moves when told to (waiting jumps to the due time, so
// every frame of a test lasts exactly one frame period unless the test advances it further).
#pragma once

class IEngineClock
{
public:
	virtual ~IEngineClock() = default;
	virtual double GetSeconds() const = 0;
	// Returns once GetSeconds() has reached Seconds (at once when it has already).
	virtual void WaitUntil(double Seconds) = 0;
};

class FRealEngineClock final : public IEngineClock
{
public:
	double GetSeconds() const override;
	void WaitUntil(double Seconds) override;
};

class FTestEngineClock final : public IEngineClock
{
public:
	explicit FTestEngineClock(double StartSeconds = 0.0)
		: Now(StartSeconds)
	{
	}

	double GetSeconds() const override { return Now; }
	void WaitUntil(double Seconds) override
	{
		if (Seconds > Now)
		{
			Now = Seconds;
		}
	}
	// Time passing inside a frame (a slow frame).
	void Advance(double Seconds) { Now += Seconds; }

private:
	double Now;
};
