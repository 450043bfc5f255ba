#pragma once

// The flight of the egg in Egg Ball. The egg starts on the ground in front of the goal; each
// step of its flight (one every tenth of a second) lifts it by twice the speed and shrinks it
// by the angle, as if it flew away from the player. It scores when it reaches the height of
// the crossbar small enough, that is far enough away. Sizes and heights are twips of the
// playtime window; the window only shows the egg where this says it is.
class EggFlight {
public:
    enum class Result { Continue, Win, Miss };

    static constexpr double StartTop = 2280;
    static constexpr double StartSize = 480;
    // The crossbar's height: an egg whose top reaches it is judged.
    static constexpr double Crossbar = 1920;
    // At the crossbar an egg this wide or narrower is far enough away to score.
    static constexpr double SmallEnough = 80;
    // An egg this narrow has flown out of sight before reaching the crossbar.
    static constexpr double OutOfSight = 10;
    static constexpr double MaxAngle = 45;
    static constexpr double MaxSpeed = 80;

    // The angle and speed shown never pass their limits.
    static double limitAngle(double angle) { return angle >= MaxAngle ? MaxAngle : angle; }
    static double limitSpeed(double speed) { return speed >= MaxSpeed ? MaxSpeed : speed; }

    // Back on the ground at full size.
    void reset();

    // The values the next step flies with; they may change during a flight.
    void setAngle(double degrees) { angle_ = degrees; }
    void setSpeed(double metresPerSecond) { speed_ = metresPerSecond; }
    double angle() const { return angle_; }
    double speed() const { return speed_; }

    double top() const { return top_; }
    double width() const { return width_; }
    double height() const { return height_; }
    // An egg that would have shrunk below nothing is lost from sight until a later step.
    bool isHidden() const { return hidden_; }

    // One step of the flight. Win and Miss end it; the egg then stays where the step left it.
    Result step();

private:
    double angle_ = 0;
    double speed_ = 0;
    double top_ = StartTop;
    double width_ = StartSize;
    double height_ = StartSize;
    bool hidden_ = false;
};
