#pragma once

// The check for the system services that sign-in and adverts need on Android.
class PlayServices {
public:
    enum class Availability { Available, Recoverable, Unavailable };

    virtual ~PlayServices() = default;

    virtual Availability check() = 0;
    // The system's own offer to mend a recoverable fault.
    virtual void showErrorDialog() = 0;
};
