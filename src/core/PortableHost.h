// A base for hosts without a Java platform behind them: it answers the date and text calls itself.
// Dates are in UTC; the clocks all follow getCurrentTimeMills, which the host provides.
#pragma once

#include "host/Host.h"

class PortableHost : public Host {
public:
    std::int64_t getNowTime() override;
    std::int64_t getSystemTime() override;
    std::int64_t dateToLongLong(std::string_view date) override;
    // Knows yyyy, yy, MM, dd, HH, mm and ss.
    std::string longlongToDate(std::int64_t milliseconds, std::string_view format) override;
    int getNumberOfDaysInAMonth(std::int64_t time, int monthOffset) override;

    std::string getBase64Encode(std::string_view text) override;
    std::string getBase64Decode(std::string_view text) override;
    std::string stringByAddingPercentEscapesUsingEncoding(std::string_view text) override;
    std::string decodeString(std::string_view text) override;
    std::string capitalizedString(std::string_view text) override;
    std::string getShotString(std::string_view text, int maximum) override;
    int lengthWithJava(std::string_view text) override;
    std::string getFotmaterString(std::string_view format, std::span<const std::string> texts) override;

    int readDataPreferSize(std::string_view key) override;
};
