// Served in place of the micro-blog's widget script: each post becomes a
// small frame naming the post, loaded as the real widget's would be.
(() => {
  window.twttr = {
    widgets: {
      createTweet(id, element) {
        const frame = document.createElement('iframe');
        frame.title = `Post ${id}`;
        frame.srcdoc = `<p>Stand-in post ${id}</p>`;
        element.append(frame);
        return Promise.resolve(frame);
      },
    },
  };
})();
