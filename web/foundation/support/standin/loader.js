// Stand-in for the support vendor's loader script, served in place of the
// real one by the browser tests. It defines the widget object, records every
// call in window.__supportCalls and lays out a widget the way the vendor does:
// a fixed container holding the chat frame, and the launcher bubble.
// window.__supportStandin may ask for { launcher: false } (no bubble) or
// { frameInBody: true } (the frame hung straight into the body).
(function () {
  const script = document.currentScript;
  const options = Object.assign({ launcher: true, frameInBody: false }, window.__supportStandin || {});
  const calls = (window.__supportCalls = window.__supportCalls || []);
  const record = (method, args) => calls.push({ method, args, at: Date.now() });
  record('load', { widgetId: script ? script.dataset.widgetId : undefined });

  const frame = document.createElement('iframe');
  frame.src = new URL('frame.html', script ? script.src : location.href).href;
  frame.title = 'Support chat';
  frame.style.cssText = 'width:0;height:0;border:0;';

  if (options.frameInBody) {
    document.body.appendChild(frame);
  } else {
    const container = document.createElement('div');
    container.className = 'cc-widget-container';
    container.style.cssText = 'position:fixed;bottom:0;right:0;width:1px;height:1px;';
    // The vendor's toggle, there to be clicked by the opening sweep; it draws
    // nothing, since the page's rule that makes narrow windows' buttons 44 px
    // would otherwise turn it into an empty white square.
    const toggle = document.createElement('button');
    toggle.className = 'cc-widget-toggle';
    toggle.setAttribute('aria-hidden', 'true');
    toggle.tabIndex = -1;
    toggle.style.cssText =
      'position:fixed;bottom:0;right:0;width:1px;height:1px;min-width:0;min-height:0;padding:0;border:0;opacity:0;';
    toggle.addEventListener('click', () => record('containerClick', {}));
    container.appendChild(frame);
    container.appendChild(toggle);
    document.body.appendChild(container);
  }

  if (options.launcher) {
    const bubble = document.createElement('div');
    bubble.className = 'cc-chat-bubble';
    bubble.addEventListener('click', () => record('open', {}));
    document.body.appendChild(bubble);
  }

  window.ChatCove = {
    identify: (identity) => record('identify', identity),
    setUser: (user) => record('setUser', user),
    logActivity: (activity) => record('logActivity', activity),
    resetSession: () => record('resetSession', {}),
  };
})();
