package com.orrimund.host;

import static com.orrimund.host.Calls.expectCall;
import static com.orrimund.host.Calls.expectEqual;
import static java.nio.charset.StandardCharsets.UTF_8;

import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.util.List;
import java.util.Map;

/** The bridge on its own, through Probe.cpp: host calls, and texts and bytes in both directions. */
final class BridgeTest {
    static native String callEverything(boolean hostIsComplete);
    static native byte[] utf8Of(String text);
    static native String textOf(byte[] bytes, int size);
    static native double[] touchesOf(int[] ids, float[] xs, float[] ys, long eventTime);

    public static void main(String[] arguments) throws Exception {
        System.load(arguments[0]);
        everyHostMethodIsReached();
        missingMethodsDoNothing();
        nullAnswersAndExceptionsReadAsEmpty();
        textsCrossWhole();
        sizesAreClampedToTheArray();
        touchesHappenWhenTheirEventDid();
    }

    static void everyHostMethodIsReached() throws Exception {
        String results = callEverything(true);
        for (Class<?> host : List.of(GameActivity.class, GameView.class))
            for (Method method : host.getDeclaredMethods())
                if (!Modifier.isNative(method.getModifiers()))
                    expectCall(method.getName() + "[");

        expectCall("sendProudNet[t1, [1, 0, -1], 3, 1]");
        expectCall("saveDataPrefer[t1, [1, 0, -1], 3]");
        expectCall("longlongToDate[t2, 5000000001]");
        expectCall("getFotmaterString[t1, [a, b], 2]");
        expectCall("openIMEKeyboard[1, 2, 3, 4, 5, 6, 7, t8, true, t10]");
        expectCall("registLocalNotification[t1, t2, 5000000003, 4, true, false, true, 8]");
        expectCall("gsIncrementAchievement[t1, 2.5]");
        expectEqual(distinct(results), List.of("1", "7", "text", "bytes", "6000000000"));
    }

    static void missingMethodsDoNothing() {
        Calls.log.clear();
        expectEqual(distinct(callEverything(false)), List.of("0", "31"));
        expectEqual(Calls.log, List.of());
    }

    static void nullAnswersAndExceptionsReadAsEmpty() {
        Calls.answers.putAll(Map.of(
                "connectProudNet", () -> { throw new IllegalStateException("thrown on purpose"); },
                "getExpansionFileData", () -> null,
                "readDataPrefer", () -> null,
                "getKeyStoreKey", () -> null,
                "currentAccessToken", () -> null));
        expectEqual(distinct(callEverything(true)), List.of("0", "1", "7", "text", "6000000000"));
    }

    static void textsCrossWhole() {
        for (String text : List.of("", "plain", "\u00e9\ud55c", "castle \ud83c\udff0!", "zero\0inside")) {
            byte[] bytes = text.getBytes(UTF_8);
            expectEqual(utf8Of(text), bytes);
            expectEqual(textOf(bytes, bytes.length), text);
        }
        expectEqual(utf8Of(null), new byte[0]);
        expectEqual(utf8Of("\ud83c"), "\ufffd".getBytes(UTF_8));
        expectEqual(textOf(new byte[] {'a', -1}, 2), "a\ufffd");
    }

    static void sizesAreClampedToTheArray() {
        expectEqual(textOf(Calls.BYTES, 2), "by");
        expectEqual(textOf(Calls.BYTES, Integer.MAX_VALUE), "bytes");
        expectEqual(textOf(Calls.BYTES, -1), "");
        expectEqual(textOf(null, 5), "");
    }

    // The event's milliseconds of uptime become the touch's moment in seconds, the same for every finger of the event;
    // the fingers are as many as all three arrays hold.
    static void touchesHappenWhenTheirEventDid() {
        expectEqual(touchesOf(new int[] {3, 4}, new float[] {1.5f, 20}, new float[] {7, 8.25f}, 86_400_123L),
                    new double[] {3, 1.5, 7, 86_400.123, 4, 20, 8.25, 86_400.123});
        expectEqual(touchesOf(new int[] {3, 4}, new float[] {1.5f}, new float[] {7, 8}, 250L),
                    new double[] {3, 1.5, 7, 0.25});
        expectEqual(touchesOf(null, new float[] {1}, new float[] {1}, 250L), new double[0]);
    }

    private static List<String> distinct(String results) {
        return List.of(results.split(" +")).stream().distinct().toList();
    }
}
