// The MPFR model's exponent range and flags belong to the thread, shared with
// any other MPFR user there: the model sets the x87's range only while it
// computes and gives the caller's back, flags included.
#include "conversion/calculate.h"
#include "conversion/soft_extended.h"
#include "conversion/temperature.h"
#include "conversion/x87_bits.h"

#include <gtest/gtest.h>

using namespace mensor;

namespace {

// Another MPFR user's narrow range and raised flag, put back afterwards.
class CallerRange : public ::testing::Test
{
protected:
    void SetUp() override
    {
        emin_ = mpfr_get_emin();
        emax_ = mpfr_get_emax();
        ASSERT_EQ(mpfr_set_emin(-100), 0);
        ASSERT_EQ(mpfr_set_emax(100), 0);
        mpfr_clear_flags();
        mpfr_set_inexflag();
    }

    void TearDown() override
    {
        mpfr_set_emin(emin_);
        mpfr_set_emax(emax_);
        mpfr_clear_flags();
    }

    void ExpectCallerRangeBack()
    {
        EXPECT_EQ(mpfr_get_emin(), -100);
        EXPECT_EQ(mpfr_get_emax(), 100);
        EXPECT_TRUE(mpfr_inexflag_p());
        EXPECT_FALSE(mpfr_underflow_p());
        EXPECT_FALSE(mpfr_overflow_p());
    }

private:
    mpfr_exp_t emin_ = 0;
    mpfr_exp_t emax_ = 0;
};

} // namespace

TEST_F(CallerRange, ModelComputesInTheX87RangeAndGivesTheCallersBack)
{
    {
        const SoftExtendedScope scope;
        // A subnormal, an overflow and an underflow: far outside the caller's range.
        EXPECT_EQ(ToText(ExtendedBits(ReadSoftExtended("3.6451995318824746025e-4951"))),
                  "0000:0000000000000001");
        EXPECT_EQ(ToText(ExtendedBits(ReadSoftExtended("1e4000") * ReadSoftExtended("1e4000"))),
                  "7fff:8000000000000000");
        EXPECT_EQ(ToText(ExtendedBits(ReadSoftExtended("1e-4950") / 1000000000)),
                  "0000:0000000000000000");
    }
    ExpectCallerRangeBack();
}

#if !MENSOR_X87_EXTENDED
// Where the conversion core itself computes on the model: results beyond the
// caller's range (2^-101 to 2^100), well inside a double's.
TEST_F(CallerRange, ConversionsComputeInTheX87RangeAndGiveTheCallersBack)
{
    const CalcNumber large = ConvertNumber({.category = mcDistances,
                                            .source = "Today: Metric Kilometer",
                                            .target = "Today: Metric Millimeter",
                                            .input = "1e29"});
    EXPECT_EQ(large.error, ConversionError::None);
    EXPECT_DOUBLE_EQ(large.value, 1e35);
    const CalcNumber small = ConvertNumber({.category = mcDistances,
                                            .source = "Today: Metric Millimeter",
                                            .target = "Today: Metric Kilometer",
                                            .input = "1e-34"});
    EXPECT_DOUBLE_EQ(small.value, 1e-40);
    const CalcNumber hot = ConvertTemperature(0, 2, "1e31", ".");
    EXPECT_DOUBLE_EQ(hot.value, 1.8e31);
    ExpectCallerRangeBack();
}
#endif
