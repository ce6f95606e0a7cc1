// A stand-in for the video site's player object, driven by the tests: they
// fire its ready, state and error events and set its time. The browser tests
// serve this same class to the page as the site's player script, so it uses
// nothing but the page's own globals.

interface FakeOptions {
  videoId: string;
  host: string;
  playerVars: Record<string, unknown>;
  events: Record<string, (event: { target: FakeVideoPlayer; data?: unknown }) => void>;
}

export class FakeVideoPlayer {
  static players: FakeVideoPlayer[] = [];
  readonly iframe: HTMLIFrameElement;
  readonly seeks: [number, boolean][] = [];
  time = 0;
  duration = 0;
  state = -1;
  destroyed = false;

  constructor(
    element: HTMLElement | string,
    readonly options: FakeOptions,
  ) {
    const target = typeof element === 'string' ? document.getElementById(element)! : element;
    this.iframe = document.createElement('iframe');
    this.iframe.className = target.className;
    target.replaceWith(this.iframe);
    FakeVideoPlayer.players.push(this);
  }

  static last(): FakeVideoPlayer {
    return FakeVideoPlayer.players[FakeVideoPlayer.players.length - 1];
  }

  static install(): void {
    FakeVideoPlayer.players = [];
    (window as unknown as { YT: unknown }).YT = { Player: FakeVideoPlayer };
  }

  seekTo(seconds: number, allowSeekAhead: boolean) {
    this.seeks.push([seconds, allowSeekAhead]);
    this.time = seconds;
  }
  pauseVideo() {
    this.fireState(2);
  }
  playVideo() {
    this.fireState(1);
  }
  getCurrentTime() {
    return this.time;
  }
  getDuration() {
    return this.duration;
  }
  getPlayerState() {
    return this.state;
  }
  getIframe() {
    return this.iframe;
  }
  destroy() {
    this.destroyed = true;
    this.iframe.remove();
  }

  fireReady() {
    this.options.events.onReady({ target: this });
  }
  fireState(state: number) {
    this.state = state;
    this.options.events.onStateChange({ target: this, data: state });
  }
  fireError(data: unknown) {
    this.options.events.onError({ target: this, data });
  }
}
