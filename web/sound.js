// The loudspeaker: one square-wave tone at a time through Web Audio. The
// browser allows sound only after the player has pressed a key or clicked,
// so the audio starts with the first of them.
export class Sound {
  constructor() {
    this.context = null;
    this.oscillator = null;
    const wake = () => this.wake();
    window.addEventListener('keydown', wake, { capture: true });
    window.addEventListener('pointerdown', wake, { capture: true });
  }

  wake() {
    if (this.context || typeof AudioContext === 'undefined') return;
    this.context = new AudioContext();
    this.gain = this.context.createGain();
    this.gain.gain.value = 0.08;
    this.gain.connect(this.context.destination);
  }

  start(hertz) {
    if (!this.context || hertz <= 0) return;
    this.stop();
    this.oscillator = this.context.createOscillator();
    this.oscillator.type = 'square';
    this.oscillator.frequency.value = Math.min(hertz, 20000);
    this.oscillator.connect(this.gain);
    this.oscillator.start();
  }

  stop() {
    if (!this.oscillator) return;
    this.oscillator.stop();
    this.oscillator.disconnect();
    this.oscillator = null;
  }

  beep() {
    if (!this.context) return;
    this.start(800);
    setTimeout(() => this.stop(), 120);
  }
}
